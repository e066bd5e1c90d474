// Building blocks of the preview templates: value printers, item cells,
// tables with a zero-height first row fixing the column widths, schedule
// headings and lists numbered with incr. Each form's template generator
// (make-template-itr<n>.mjs) lays its form out with these.

// ---- value printers -------------------------------------------------------
export const amt = (p) => `{{printAmount ${p}}}`;
export const num = (p) => `{{printNumber ${p}}}`;
export const bare = (p) => `{{${p}}}`;
export const en = (table, p) => `{{getEnum "${table}" ${p}}}`;
export const enVal = (table, p) => `{{getEnumWithVal "${table}" ${p}}}`;
export const yesNo = (p) =>
  `<input type="checkbox" {{comp ${p} "Y"}}> Yes &nbsp; <input type="checkbox" {{comp ${p} "N"}}> No`;

// ---- layout helpers -------------------------------------------------------
export const zero = (cols) => `<tr class="zeroHtTr">${'<td></td>'.repeat(cols)}</tr>`;
// An item: number and wording, then the value in bold below a line break.
export const cell = (label, value, span = 4, cls = '') =>
  `<td colspan="${span}"${cls ? ` class="${cls}"` : ''}><p>${label}<br><b>${value}</b></p></td>`;
export const money = (label, value, span = 4) => cell(label, value, span, 'integer');
export const text = (label, span = 20, cls = '') =>
  `<td colspan="${span}"${cls ? ` class="${cls}"` : ''}><p>${label}</p></td>`;
export const row = (...cells) => `<tr>${cells.join('')}</tr>`;
// A labelled amount line: wording across the row, the amount at its end.
export const line = (label, value, labelSpan = 16, valSpan = 4) =>
  row(text(label, labelSpan), `<td colspan="${valSpan}" class="integer"><b>${value}</b></td>`);
export const heading = (title, cls) => `<div class="heading ScheduleStart ${cls}">${title}</div>`;
export const table = (body, cols = 20, cls = '') =>
  `<table${cls ? ` class="${cls}"` : ''}>${zero(cols)}${body}</table>`;
export const part = (title, cls, body, cols = 20) =>
  `<div class="${cls}Block">${heading(title, cls)}${table(body, cols)}</div>`;

let counter = 0;
// A list: header row, then one row per element with its running number.
// cols: [[header, span, value-of-element, cls]]
export function list(path, cols, { cls = 'TableA', before = '', inside = '' } = {}) {
  const v = `$r${++counter}`;
  const total = 1 + cols.reduce((s, c) => s + c[1], 0);
  const head = `<tr><th>Sl. No.</th>${cols.map((c) => `<th colspan="${c[1]}">${c[0]}</th>`).join('')}</tr>`;
  const body = cols
    .map((c) => `<td colspan="${c[1]}"${c[3] ? ` class="${c[3]}"` : ''}>${c[2]}</td>`)
    .join('');
  return (
    `<table class="${cls}">${zero(total)}${head}` +
    `{{${v} := 0}}{{range ${path}}}{{${v} = incr ${v}}}${inside}<tr><td>{{${v}}}</td>${body}</tr>{{end}}` +
    `</table>`
  );
}
export const A = (h, p, s = 3) => [h, s, amt(p), 'integer'];
export const T = (h, p, s = 3) => [h, s, num(p), 'TableText'];
export const E = (h, table, p, s = 3) => [h, s, en(table, p), 'TableDropDown'];

// Dividends from other sources: the running variables, the step that keeps
// the date-range break-up of each "DIV" row (so the last one wins), and the
// five quarters printed from them.
export const dividendVars = '{{$d1 := 0}}{{$d2 := 0}}{{$d3 := 0}}{{$d4 := 0}}{{$d5 := 0}}';
export const keepDividendBreakUp =
  '{{if eq .OthSrcNatureDesc "DIV"}}{{with .DividendInc.DateRange}}{{$d1 = .Upto15Of6}}{{$d2 = .Upto15Of9}}{{$d3 = .Up16Of9To15Of12}}{{$d4 = .Up16Of12To15Of3}}{{$d5 = .Up16Of3To31Of3}}{{end}}{{end}}';
export const dividendQuarters = (title) =>
  `<table class="DividendQuarters">${zero(20)}<tr><th colspan="20">${title}</th></tr>` +
  [
    ['(i)', 'Up to 15-Jun-2025', '$d1'],
    ['(ii)', 'From 16-Jun-2025 to 15-Sep-2025', '$d2'],
    ['(iii)', 'From 16-Sep-2025 to 15-Dec-2025', '$d3'],
    ['(iv)', 'From 16-Dec-2025 to 15-Mar-2026', '$d4'],
    ['(v)', 'From 16-Mar-2026 to 31-Mar-2026', '$d5'],
  ]
    .map(([n, l, v]) => row(text(`${n} ${l}`, 16), `<td colspan="4" class="integer">${amt(v)}</td>`))
    .join('') +
  `</table>`;

// The whole template: one definition "base" holding the page with its parts.
export const page = (parts) =>
  `{{define "base"}}<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="UTF-8">\n<title>Document</title>\n</head>\n<body>\n` +
  `<div class="Root" style="font-size: 12px;">\n${parts.join('\n')}\n</div>\n</body>\n</html>\n{{end}}\n`;
