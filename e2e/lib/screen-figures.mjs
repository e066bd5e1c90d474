// Figures as the screens show them, read to be found again where the return
// is printed, and the row page a table's add button opens.

/** The tax summary's rows as shown: [output id, label, shown text]. */
export const taxSummaryRows = (wd) =>
  wd.execute(`return [...document.querySelectorAll('#tax-summary .summary-row')]
    .map((r) => [r.querySelector('output')?.id ?? '', r.querySelector('span')?.textContent.trim() ?? '', r.querySelector('output')?.textContent.trim() ?? ''])`);

// The tax summary's figures the printed return must show, by the summary's ids, with
// the label of the printed line each stands on.
const SUMMARY_FIGURES = [
  ['total income', /\.TotalIncome_Dummy1$/, /Total\s+Income/i],
  ['total tax', /\.GrossTaxLiability_Dummy1$/, /Total\s+Tax|Gross\s+Tax/i],
  ['interest and fee', /\.TotalIntrstPay_Dummy2$/, /Interest/i],
  ['total tax, fee and interest', /\.TotTaxPlusIntrstPay_Dummy1$/, /Total\s+Tax.*Interest|Interest.*Total/i],
  ['payable or refund', /\.(BalTaxPayable|Refund)$/, /payable|refund/i],
];

/**
 * The total income, the total tax, the interest and the amount payable or
 * refunded as the tax summary shows them, each with the label of the line
 * that prints it: { name: [label, shown] }.
 */
export async function taxSummaryFigures(wd) {
  const rows = await taxSummaryRows(wd);
  const figures = {};
  for (const [name, id, label] of SUMMARY_FIGURES) {
    const all = rows.filter(([rid, , shown]) => id.test(rid) && shown !== '');
    const row = all.find(([, , shown]) => /[1-9]/.test(shown)) ?? all[0];
    if (!row) throw new Error(`the tax summary shows no ${name}: ${JSON.stringify(rows)}`);
    figures[name] = [label, row[2]];
  }
  return figures;
}

/** The row page a table's add button opened: its screen and the ids' prefix of the new row. */
export async function rowBeingAdded(wd, table) {
  return wd.waitFor(() => wd.execute(`const table = arguments[0];
    const e = [...document.querySelectorAll('section[data-screen] [id^="' + table + '."]')].find((x) => /^\\d+\\./.test(x.id.slice(table.length + 1)));
    if (!e) return null;
    return { page: document.querySelector('section[data-screen]').getAttribute('data-screen'), prefix: table + '.' + e.id.slice(table.length + 1).split('.')[0] };`, [table]),
  { what: `a new row of ${table}`, timeout: 15000 });
}

/**
 * Figures of the screen shown, by the ends of their ids (a part's own fields,
 * `{ name: [id end, label of the printed line] }`; for alternatives such as a
 * refund or an amount payable, a list of id ends: the first shown that is not
 * nil, else the first shown): { name: [label, shown] }.
 */
export async function shownFigures(wd, wanted) {
  const figures = {};
  for (const [name, [ends, label]] of Object.entries(wanted)) {
    const shown = await wd.waitFor(() => wd.execute(`const all = [...document.querySelectorAll('section[data-screen] output[id], section[data-screen] input[id]')];
      const texts = arguments[0].map((end) => all.find((x) => x.id.endsWith(end))).filter(Boolean)
        .map((e) => (e.tagName === 'OUTPUT' ? e.textContent : e.value).trim()).filter((t) => t !== '');
      return texts.find((t) => /[1-9]/.test(t)) ?? texts[0] ?? null`, [[ends].flat().map((e) => '.' + e)]), { what: `${ends} shown` });
    figures[name] = [label, shown];
  }
  return figures;
}

/** The add button of the table whose id ends with `table` on the screen shown; the error lists the add buttons there are. */
export async function addButtonOf(wd, table) {
  const ids = await wd.execute(`return [...document.querySelectorAll('section[data-screen] [id$="_add_another"]')].map((b) => b.id)`);
  const id = ids.find((b) => b.endsWith(`${table}_add_another`));
  if (!id) throw new Error(`no add button of ${table} on ${await wd.execute('return document.querySelector("section[data-screen]")?.getAttribute("data-screen")')}: ${ids.join(', ')}`);
  return `[id="${id}"]`;
}

// Part B-TI's and Part B-TTI's figures of the schedule forms that the PDF must print as their screens
// show them: the end of each field's id and the label of the printed line (the form's words, or the
// field's own name where the printed part names its fields so).
export const PART_B_TI_FIGURES = {
  'gross total income': ['GrossTotalIncome', /Gross\s+Total\s+income/i],
  'total income': ['TotalIncome', /Total\s+income/i],
};
export const PART_B_TTI_FIGURES = {
  'gross tax liability': ['GrossTaxLiability', /Gross\s+tax\s+liability/i],
  'interest and fee': ['TotalIntrstPay', /interest\s+and\s+fee|Total\s+Intrst\s+Pay/i],
  'aggregate liability': ['AggregateTaxInterestLiability', /Aggregate\s+(Tax\s+Interest\s+)?liability/i],
};
