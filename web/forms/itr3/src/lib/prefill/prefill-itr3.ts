// Copies a pre-fill document into an emptied ITR-3 record: Part A General,
// verification and the taxes paid, with the few rules that are more than a
// copy (the section of filing by date, the representative's flag, the
// Aadhaar decoded, audit answers and TDS/TCS codes translated). The other
// schedules add their lines to `PREFILL_LINES_ITR3` as their tables arrive.
import { applyCopyLines, decodeBase64Text, putValue, tdsSectionCode, type CopyLine, type PrefillTarget } from '../../../../../shared/src/lib/form-kit/prefill-kit';
import type { PrefillResult } from '../../../../../shared/src/lib/root/form-registration';
import { ACCOUNTS_LINES } from './prefill-lines-accounts';
import { ASSET_LINES } from './prefill-lines-assets';
import { BUSINESS_LINES } from './prefill-lines-business';
import { DEDUCTION_LINES } from './prefill-lines-deductions';
import { FOREIGN_ASSET_LINES } from './prefill-lines-foreign-assets';
import { INCOME_SCHEDULE_LINES } from './prefill-lines-income-schedules';
import { OTHER_SOURCES_LINES } from './prefill-lines-other-sources';
import { PART_A_LINES } from './prefill-lines-part-a';
import { SALARY_HP_LINES } from './prefill-lines-salary-hp';
import { TAXES_PAID_LINES } from './prefill-lines-taxes-paid';

const FS = 'PartA_GEN1.FilingStatus';
const PI = 'PartA_GEN1.PersonalInfo';
const AI = 'PartA_GEN2.AuditInfo';
const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const TDS3 = 'ScheduleTDS3.TDS3onOthThanSalDtls';
const TCS = 'ScheduleTCS.TCS';
const CLAUSE_IV = `${FS}.Clauseiv7provisio139iDtls`;

/** The plain copies, in the order of the pass: schedule by schedule in form order. */
export const PREFILL_LINES_ITR3: readonly CopyLine[] = [
  ...PART_A_LINES,
  ...ACCOUNTS_LINES,
  ...SALARY_HP_LINES,
  ...BUSINESS_LINES,
  ...OTHER_SOURCES_LINES,
  ...DEDUCTION_LINES,
  ...INCOME_SCHEDULE_LINES,
  ...FOREIGN_ASSET_LINES,
  ...ASSET_LINES,
  ...TAXES_PAID_LINES,
];

/** Statement codes that TDS2 does not take: the row keeps no section. */
const TDS2_EMPTIED = new Set(['94J', '94I', '4LC', 'LBA', '4BA', 'LBL']);

export function tdsSectionITR3(code: unknown, table: 'TDS2' | 'TDS3'): unknown {
  if (table === 'TDS2') return typeof code === 'string' && TDS2_EMPTIED.has(code) ? '' : tdsSectionCode(code, 'other');
  return tdsSectionCode(code, 'tenant');
}

const rowsAt = (t: PrefillTarget, path: string): unknown[] => {
  const v = t.read(path);
  return Array.isArray(v) ? v : [];
};
const field = (row: unknown, key: string): unknown => (row !== null && typeof row === 'object' ? (row as Record<string, unknown>)[key] : undefined);
const present = (v: unknown) => v !== undefined && v !== null && v !== '';

export function importPrefillITR3(t: PrefillTarget): PrefillResult {
  const skipped: string[] = [];
  const put = (id: string, v: unknown, from: string) => putValue(t, skipped, id, v, from);
  // The section of filing by today's date; the document's own section then replaces it.
  put(`${FS}.ReturnFileSec`, String(t.globals.get('systemDate') ?? '') > '2026-08-31' ? 12 : 11, 'systemDate');
  applyCopyLines(t, PREFILL_LINES_ITR3, skipped);

  const rep = ['repName', 'repPAN', 'repAddress', 'repCapacity', 'aadhaarCardNo'].some((k) => present(t.read(`assesseeRep.${k}`)));
  put(`${FS}.AsseseeRepFlg`, rep ? 'Y' : 'N', 'assesseeRep');
  rowsAt(t, 'filingStatus.clauseiv7provisio139iDtls').forEach((r, i) => {
    if (field(r, 'clauseiv7provisio139iNature') === 'YES') put(`${CLAUSE_IV}.${i}.Clauseiv7provisio139iNature`, '3', `filingStatus.clauseiv7provisio139iDtls.${i}`);
  });
  const aadhaar = t.read('personalInfo.aadhaarCardNo');
  const decoded = aadhaar === undefined || aadhaar === null ? '' : decodeBase64Text(aadhaar);
  if (decoded === undefined) skipped.push('personalInfo.aadhaarCardNo');
  else put(`${PI}.AadhaarCardNo`, decoded, 'personalInfo.aadhaarCardNo');

  // Audit answers in the form's codes; an answer the table lacks writes nothing.
  const share = { Y: 'Upto5Per', N: 'MoreThan5Per' } as Record<string, string>;
  put(`${AI}.AgrOFAllAmtsRcvd`, share[String(t.read('lastFiledITR.AuditInfo.AgrOfAllAmtsRcvd'))], 'lastFiledITR.AuditInfo.AgrOfAllAmtsRcvd');
  put(`${AI}.AgrOFAllPayMade`, share[String(t.read('lastFiledITR.AuditInfo.AgrOfAllPayMade'))], 'lastFiledITR.AuditInfo.AgrOfAllPayMade');
  put(`${AI}.LiableSec92Eflg`, t.read('form3CEB') === undefined ? 'N' : t.read('form3CEB.AuditInfo.LiableSec92Eflg'), 'form3CEB.AuditInfo.LiableSec92Eflg');
  const sales = { N: 'Upto1CR', Y: 'Upto10CR', M: 'MoreThan10CR' } as Record<string, string>;
  put(`${AI}.TotalSalesExcOneCr`, sales[String(t.read('lastFiledITR.AuditInfo.TotalSalesExcOneCr'))], 'lastFiledITR.AuditInfo.TotalSalesExcOneCr');

  // Section codes of the statement in the form's codes; the TCS owner as the table codes it.
  rowsAt(t, 'form26as.tdsOnOthThanSals.tdSonOthThanSal').forEach((r, i) => put(`${TDS2}.${i}.TDSSection`, tdsSectionITR3(field(r, 'sectionCode'), 'TDS2'), `form26as.tdsOnOthThanSals.tdSonOthThanSal.${i}.sectionCode`));
  rowsAt(t, 'form26as.scheduleTDS3Dtls.tds3Details').forEach((r, i) => put(`${TDS3}.${i}.TDSSection`, tdsSectionITR3(field(r, 'sectionCode'), 'TDS3'), `form26as.scheduleTDS3Dtls.tds3Details.${i}.sectionCode`));
  rowsAt(t, 'form26as.scheduleTCS.tcs').forEach((r, i) => {
    const owner = { S: '1', O: '2' }[String(field(r, 'TCSCreditName'))];
    put(`${TCS}.${i}.TCSCreditOwner`, owner, `form26as.scheduleTCS.tcs.${i}.TCSCreditName`);
  });
  return { skipped };
}

export const PrefillITR3 = {
  importPrefillITR3: importPrefillITR3,
};
