// Writes the sample documents the documents help and the CSV screens offer:
// one-page PDFs of our own wording, marked as samples, with made-up figures.
// Run again after changing a text; the files are kept in the repository.
import { writeFileSync, mkdirSync } from 'node:fs';
import { dirname, resolve, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const out = resolve(dirname(fileURLToPath(import.meta.url)), '../shared/assets/orvane-shared/documents');

const SAMPLE = 'SAMPLE - for illustration only. All names and figures are made up.';
const docs = {
  '1_Form16_Sample.pdf': ['Form 16 (sample)', 'Certificate of tax deducted at source on salary', 'Employer: Example Traders Pvt Ltd   TAN: ABCD01234E', 'Employee: A. Sample   PAN: ABCDE1234F', 'Assessment year: 2026-27', 'Gross salary: 9,50,000', 'Standard deduction: 75,000', 'Tax deducted: 42,500'],
  '2_Form16A_Sample.pdf': ['Form 16A (sample)', 'Certificate of tax deducted at source on other income', 'Deductor: Example Bank Ltd   TAN: WXYZ09876A', 'Deductee PAN: ABCDE1234F', 'Nature of payment: interest other than on securities', 'Amount paid: 60,000   Tax deducted: 6,000'],
  '3_Form26AS_Sample.pdf': ['Form 26AS (sample)', 'Annual statement of tax credits for PAN ABCDE1234F', 'Part I - tax deducted at source', '  Example Traders Pvt Ltd   ABCD01234E   42,500', '  Example Bank Ltd          WXYZ09876A    6,000', 'Part III - taxes paid: advance tax 10,000'],
  '4_Bank_Statement_Sample.pdf': ['Bank statement (sample)', 'Example Bank Ltd - savings account XXXXXX1234', 'Period: 01-04-2025 to 31-03-2026', '30-09-2025  Interest credited       1,850', '31-03-2026  Interest credited       1,920', 'Closing balance: 1,25,400'],
  '5_Housing_Interest_Sample.pdf': ['Housing loan interest certificate (sample)', 'Lender: Example Housing Finance Ltd', 'Borrower: A. Sample   Loan account: HL000123', 'Financial year: 2025-26', 'Interest paid: 1,85,000', 'Principal repaid: 95,000'],
  '6_ITR_Donation_Receipt_Sample.pdf': ['Donation receipt (sample)', 'Received from: A. Sample   PAN: ABCDE1234F', 'Institution: Example Relief Trust', 'Institution PAN: AAATE1234K', 'Amount: 11,000 (by bank transfer) on 15-08-2025', 'Registration under section 80G: AAATE1234KF20261'],
  '7_Rent_Receipt_Sample.pdf': ['Rent receipt (sample)', 'Received from A. Sample the sum of 18,000 as rent', 'for the month of June 2025 for the house at', '12, Example Street, Sample Nagar, Pune 411001', 'Landlord: B. Owner   PAN: BOWNR1234Q'],
  '8_Investment_Premium.pdf': ['Premium payment receipt (sample)', 'Insurer: Example Life Insurance Co Ltd', 'Policy holder: A. Sample   Policy: 987654321', 'Premium paid on 10-01-2026: 24,000', 'Sum assured: 5,00,000'],
  '112A_115AD_CSV_Instructions.pdf': ['CSV import of Schedule 112A and Schedule 115AD', '1. Use "Download CSV Template" on the schedule page: it writes the header line.', '2. Fill one sale per line in a spreadsheet; keep the columns in the template order.', '3. Cells are separated by commas; do not use commas inside a value (12,5 counts as two cells).', '4. Amounts are plain numbers (up to four decimals); leave a cell empty for 0.', '5. Save as CSV and choose "Upload CSV": the file replaces the whole table.', '6. A line with the wrong number of cells is skipped with a warning.', '7. If any cell fails its check, nothing is imported and the errors are listed by row and column.'],
};

const esc = (t) => t.replace(/[\\()]/g, '\\$&');

function pdf(lines) {
  const text = [`BT /F1 16 Tf 56 780 Td (${esc(lines[0])}) Tj ET`, `BT /F1 9 Tf 56 760 Td (${esc(SAMPLE)}) Tj ET`]
    .concat(lines.slice(1).map((l, i) => `BT /F1 11 Tf 56 ${730 - i * 18} Td (${esc(l)}) Tj ET`))
    .join('\n');
  const objs = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>',
    `<< /Length ${Buffer.byteLength(text, 'latin1')} >>\nstream\n${text}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let body = '%PDF-1.4\n';
  const offsets = [];
  objs.forEach((o, i) => {
    offsets.push(Buffer.byteLength(body, 'latin1'));
    body += `${i + 1} 0 obj\n${o}\nendobj\n`;
  });
  const xref = Buffer.byteLength(body, 'latin1');
  body += `xref\n0 ${objs.length + 1}\n0000000000 65535 f \n` + offsets.map((o) => `${String(o).padStart(10, '0')} 00000 n \n`).join('');
  body += `trailer\n<< /Size ${objs.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, 'latin1');
}

mkdirSync(out, { recursive: true });
for (const [name, lines] of Object.entries(docs)) writeFileSync(join(out, name), pdf(lines));
console.log(`wrote ${Object.keys(docs).length} documents into ${out}`);
