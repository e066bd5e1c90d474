// Prints the grid schedules of itr3-grids.mjs: a heading row of column
// labels, then one row per item, head or year with the cells it has.
import { amt, num, bare, en, yesNo, zero, row, text, cell, heading, list, A, E } from './template-kit.mjs';
import { dpm, doa, cyla, bfla, cfl, icds, esr, via, undertakings, osAccrual, heads5A, fsi, pti } from './itr3-grids.mjs';

const th = (label, span, extra = '') => `<th colspan="${span}"${extra}>${label}</th>`;
const money = (p, span) => `<td colspan="${span}" class="integer">${amt(p)}</td>`;
const blank = (span) => `<td colspan="${span}"></td>`;
const serial = (sl) => `<td>${sl}</td>`;
// A section: its heading, the grid and what follows the grid.
const wrap = (g, body, cols, after = '') =>
  `<div class="${g.cls}Block">${heading(g.title, g.cls)}<table class="TableA">${zero(cols)}${body}</table>${after}</div>`;

// DPM, DOA: a column per block of assets.
function blocks(g) {
  const colSpan = g.cols.length <= 4 ? 3 : 2;
  const labelSpan = 19 - g.cols.length * colSpan;
  const body = [
    g.corner
      ? row(serial('1'), text(g.corner[0], labelSpan), ...g.cols.map((c) => th(c.label, colSpan)))
      : row(th('Sl. No.', 1), th('', labelSpan), ...g.cols.map((c) => th(c.label, colSpan))),
    g.rates ? row(serial('2'), text(g.rateRow, labelSpan), ...g.rates.map((r) => th(r, colSpan))) : '',
    ...g.rows.map(([sl, label, field, has]) =>
      !field ? row(text(`<b>${label}</b>`, 20, 'alignmentBorder')) : row(
        serial(sl),
        text(label, labelSpan),
        ...g.cols.map((c, i) => (!has || has.includes(i) ? money(`${c.path}.${field}`, colSpan) : blank(colSpan))),
      ),
    ),
  ];
  return wrap(g, body.filter(Boolean).join('\n'), 20, g.after ?? '');
}

// CYLA, BFLA, ICDS: a row per head of income, a column per set-off.
function setOffRows(g) {
  const colSpan = 3;
  const labelSpan = 19 - g.cols.length * colSpan;
  // Loss and total rows name their fields by column; null leaves a column empty.
  const fieldsRow = (sl, label, obj, fields) =>
    row(
      serial(sl),
      text(label, labelSpan),
      ...g.cols.map((_, i) => (fields[i] ? money(`${g.base}.${obj}.${fields[i]}`, colSpan) : blank(colSpan))),
    );
  const body = [
    row(th('Sl. No.', 1), th(g.corner, labelSpan), ...g.cols.map((c) => th(c[1], colSpan))),
    g.lossRow ? fieldsRow(g.lossRow[0], g.lossRow[1], g.lossRow[2], [null, ...g.lossRow[3], null]) : '',
    ...g.rows.map(([sl, label, obj, has, renamed]) =>
      !obj ? row(serial(sl), text(`<b>${label}</b>`, 19)) : row(
        serial(sl),
        text(label, labelSpan),
        ...g.cols.map((c, i) => {
          const key = (renamed && g.renamed[c[0]]) || c[0];
          const path = `${g.base}.${obj}${g.cell ? `.${g.cell}` : ''}.${key}`;
          if (has && !has.includes(i)) return blank(colSpan);
          return c[2] === 'text' ? `<td colspan="${colSpan}" class="TableText">${bare(path)}</td>` : money(path, colSpan);
        }),
      ),
    ),
    ...g.totalRows.map(([sl, label, obj, fields]) =>
      fieldsRow(sl, label, obj, fields.length === 3 ? [null, ...fields, null] : fields),
    ),
    g.total ? row(serial(g.total[0]), text(g.total[1], 16), money(g.total[2], 3)) : '',
    g.question ? row(cell(g.question[0], yesNo(g.question[1]), 20, 'CheckBoxInput')) : '',
  ];
  return body.filter(Boolean).join('\n');
}
const setOff = (g) => wrap(g, setOffRows(g), 20);

// CFL: a row per assessment year, a column per kind of loss; 24 columns.
function carryForward(g) {
  const colSpan = 2;
  const body = [
    row(th('Sl. No.', 1), th('Assessment Year (2)', 2), th('Date of filing (DD/MM/YYYY) (3)', 3), ...g.cols.map((c) => th(c[1], colSpan))),
    ...g.years.map(([sl, ay, obj, has]) =>
      row(
        serial(sl),
        `<td colspan="2">${ay}</td>`,
        `<td colspan="3" class="TableNumber">${num(`.ScheduleCFL.${obj}.CarryFwdLossDetail.DateOfFiling`)}</td>`,
        ...g.cols.map(([f]) =>
          !has || has.includes(f) ? money(`.ScheduleCFL.${obj}.CarryFwdLossDetail.${f}`, colSpan) : blank(colSpan),
        ),
      ),
    ),
    ...g.summaries.map(([sl, label, obj]) =>
      row(
        serial(sl),
        text(label, 5),
        ...g.cols.map(([f]) =>
          g.summaryFields.includes(f) ? money(`.ScheduleCFL.${obj}.LossSummaryDetail.${f}`, colSpan) : blank(colSpan),
        ),
      ),
    ),
  ];
  return wrap(g, body.join('\n'), 24);
}

// Schedule VI-A: the grid of sections, then the 80DDB answers, the form
// acknowledgements and the 80CCC and PRAN rows of the claimed column.
const U = '.ScheduleVIA.UsrDeductUndChapVIA';
const UT = 'ScheduleVIA.UsrDeductUndChapVIA';
const inTable = (inner) => `<tr><td colspan="20">${inner}</td></tr>`;
const viaDetails = () =>
  `<table class="TableA">${zero(20)}` +
  row(
    cell('80DDB - Specified disease', en(`${UT}.NameOfSpecDisease80DDB`, `${U}.NameOfSpecDisease80DDB`), 10, 'TableDropDown'),
    cell('80DDB - Whether for a senior citizen', en(`${UT}.Section80DDBUsrType`, `${U}.Section80DDBUsrType`), 10, 'TableDropDown'),
  ) +
  row(
    cell('80GG - Acknowledgement number of Form 10BA', bare(`${U}.Form10BAAckNum`), 7, 'TableText'),
    cell('80QQB - Acknowledgement number of Form 10CCD', bare(`${U}.Form10CCDAckNum`), 7, 'TableText'),
    cell('80RRB - Acknowledgement number of Form 10CCE', bare(`${U}.Form10CCEAckNum`), 6, 'TableText'),
  ) +
  inTable(
    `<p>80CCC - Payment in respect of pension fund</p>` +
      list(`${U}.PensionContribution80CCC`, [
        E('Type of identifier', `${UT}.PensionContribution80CCC.TypeofIdentifier`, '.TypeofIdentifier', 6),
        ['Identifier No.', 7, bare('.NameofIdentifier'), 'TableText'],
        A('Amount', '.Amount', 6),
      ]),
  ) +
  inTable(`<p>PRAN details</p>` + list(`${U}.PRANDtls`, [['PRAN', 19, bare('.PRANNum'), 'TableText']])) +
  `</table>`;

// 80-IA, 80-IB, 80-IE: per kind of undertaking its rows numbered 1, 2, ...
function undertakingSchedule(g) {
  const amounts = (obj) =>
    list(`${g.base}.${obj}.Sch80DeductAmtDtls`, [A('Undertaking: amount of deduction', '.DeductAmountSec80', 19)]);
  const body = [
    g.heading ? row(serial(g.heading[0]), text(`<b>${g.heading[1]}</b>`, 19)) : '',
    ...g.groups.map(([sl, label, obj]) => row(serial(sl), `<td colspan="19"><p>${label}</p>${amounts(obj)}</td>`)),
    g.subtotal ? row(serial(g.subtotal[0]), text(g.subtotal[1], 15), money(`${g.base}.${g.subtotal[2]}`, 4)) : '',
    row(serial(g.total[0]), text(g.total[1], 15), money(g.total[2].startsWith('.') ? g.total[2] : `${g.base}.${g.total[2]}`, 4)),
  ];
  return wrap(g, body.filter(Boolean).join('\n'), 20);
}

// FSI: per country its identification and the grid of heads, numbered 1, 2, ...
function foreignIncome(g) {
  const rows =
    `{{$c := 0}}{{range ${g.list}}}{{$c = incr $c}}` +
    row(
      `<td colspan="2"><b>{{$c}}</b></td>`,
      cell(g.country[0], en(g.country[1], '.CountryCodeExcludingIndia'), 10, 'TableDropDown'),
      cell('Taxpayer Identification Number', bare('.TaxIdentificationNo'), 8, 'TableText'),
    ) +
    `<tr><td colspan="20"><table class="TableA">${zero(20)}${setOffRows(g)}</table></td></tr>` +
    `{{end}}`;
  return wrap(g, rows, 20);
}

// PTI: per fund its identification and the grid of heads, numbered 1, 2, ...
const PT = 'SchedulePTI.SchedulePTIDtls';
function passThrough(g) {
  const rows =
    `{{$f := 0}}{{range ${g.list}}}{{$f = incr $f}}` +
    row(
      `<td colspan="2"><b>{{$f}}</b></td>`,
      cell('Investment entity covered by section 115UA/115UB (2)', en(`${PT}.InvstmntCvrdUs115UA115UB`, '.InvstmntCvrdUs115UA115UB'), 6, 'TableDropDown'),
      cell('Name of business trust/ investment fund (3)', bare('.BusinessName'), 7, 'TableText'),
      cell('PAN of the business trust/ investment fund (4)', bare('.BusinessPAN'), 5, 'TableText'),
    ) +
    `<tr><td colspan="20"><table class="TableA">${zero(20)}${setOffRows(g)}</table></td></tr>` +
    `{{end}}`;
  return wrap(g, rows, 20);
}

const grids = new Map([
  [fsi.n, () => foreignIncome(fsi)],
  [pti.n, () => passThrough(pti)],
  [icds.n, () => setOff(icds)],
  [esr.n, () => setOff(esr)],
  [via.n, () => blocks({ ...via, after: viaDetails() })],
  ...undertakings.map((g) => [g.n, () => undertakingSchedule(g)]),
  [dpm.n, () => blocks(dpm)],
  [doa.n, () => blocks(doa)],
  [cyla.n, () => setOff(cyla)],
  [bfla.n, () => setOff(bfla)],
  [cfl.n, () => carryForward(cfl)],
]);

// Grids closing a section of the layout table (Schedule OS item 10, the heads
// of Schedule 5A), as rows of that section's table, by section number.
const nested = (g) =>
  `<tr><td colspan="20"><p><b>${g.title}</b></p><table class="TableA">${zero(20)}${setOffRows(g)}</table></td></tr>`;
export const closingRows = Object.fromEntries([osAccrual, heads5A].map((g) => [g.n, nested(g)]));

export const gridNumbers = [...grids.keys()];
// The section printed as a grid, or undefined when section n is not one.
export const gridSection = (n) => grids.get(n)?.();
