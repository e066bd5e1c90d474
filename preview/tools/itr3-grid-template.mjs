// Prints the grid schedules of itr3-grids.mjs: a heading row of column
// labels, then one row per item, head or year with the cells it has.
import { amt, num, yesNo, zero, row, text, heading } from './template-kit.mjs';
import { dpm, doa, cyla, bfla, cfl } from './itr3-grids.mjs';

const th = (label, span, extra = '') => `<th colspan="${span}"${extra}>${label}</th>`;
const money = (p, span) => `<td colspan="${span}" class="integer">${amt(p)}</td>`;
const blank = (span) => `<td colspan="${span}"></td>`;
const serial = (sl) => `<td>${sl}</td>`;
const wrap = (g, body, cols) =>
  `<div class="${g.cls}Block">${heading(g.title, g.cls)}<table class="TableA">${zero(cols)}${body}</table></div>`;

// DPM, DOA: a column per block of assets.
function blocks(g) {
  const colSpan = g.cols.length <= 4 ? 3 : 2;
  const labelSpan = 19 - g.cols.length * colSpan;
  const body = [
    row(serial('1'), text(g.corner[0], labelSpan), ...g.cols.map((c) => th(c.label, colSpan))),
    row(serial('2'), text(g.rateRow, labelSpan), ...g.rates.map((r) => th(r, colSpan))),
    ...g.rows.map(([sl, label, field, has]) =>
      row(
        serial(sl),
        text(label, labelSpan),
        ...g.cols.map((c, i) => (!has || has.includes(i) ? money(`${c.path}.${field}`, colSpan) : blank(colSpan))),
      ),
    ),
  ];
  return wrap(g, body.join('\n'), 20);
}

// CYLA, BFLA: a row per head of income, a column per set-off.
function setOff(g) {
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
    ...g.rows.map(([sl, label, obj, has]) =>
      row(
        serial(sl),
        text(label, labelSpan),
        ...g.cols.map((c, i) =>
          !has || has.includes(i) ? money(`${g.base}.${obj}.${g.cell}.${c[0]}`, colSpan) : blank(colSpan),
        ),
      ),
    ),
    ...g.totalRows.map(([sl, label, obj, fields]) =>
      fieldsRow(sl, label, obj, fields.length === 3 ? [null, ...fields, null] : fields),
    ),
    g.total ? row(serial(g.total[0]), text(g.total[1], 16), money(g.total[2], 3)) : '',
    row(`<td colspan="20" class="CheckBoxInput"><p>${g.question[0]}<br><b>${yesNo(g.question[1])}</b></p></td>`),
  ];
  return wrap(g, body.filter(Boolean).join('\n'), 20);
}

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

const grids = new Map([
  [dpm.n, () => blocks(dpm)],
  [doa.n, () => blocks(doa)],
  [cyla.n, () => setOff(cyla)],
  [bfla.n, () => setOff(bfla)],
  [cfl.n, () => carryForward(cfl)],
]);

export const gridNumbers = [...grids.keys()];
// The section printed as a grid, or undefined when section n is not one.
export const gridSection = (n) => grids.get(n)?.();
