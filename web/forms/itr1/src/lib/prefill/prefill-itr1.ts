// Copies a pre-fill document into an emptied ITR-1 record. Pure: it works on
// a target that reads the document and writes the record, so it runs alone in
// tests and inside the page's registration alike. The plain copies are data
// (`prefill-lines-itr1.ts`); the steps beyond a copy (rows picked or merged,
// codes translated, working values kept, defaults) are the rules here, and
// the pass runs both in one fixed order (a later write to a field wins).
//
// A bad part of the document (an undecodable Aadhaar number, a list that is
// not a list, an object where a single value belongs) is left out and named in
// `skipped`; the rest is still copied, and nothing here throws.
import {
  decodeBase64Text,
  isObject,
  lower1,
  runPrefillPass,
  tdsSectionCode,
  type PrefillResult,
  type PrefillRule,
  type PrefillStep,
  type PrefillTarget,
  type Row,
} from 'orvane-shared/lib/form-kit/prefill-kit';
import {
  copyProfile,
  deductorRow,
  dividendInFirstWindow,
  donee50YRow,
  exemptAllowanceRow,
  prefillReturnFileSec,
  representativeGiven,
  statementPropertyRow,
} from 'orvane-shared/lib/form-kit/prefill-steps';
import { FS, GTI, LINES, LOAN_FIELDS, PI, Q24, UPDATED_RETURN_SECTION, VIA, LAST_VIA } from './prefill-lines-itr1';
import { formDueDate } from 'orvane-shared/lib/return-facts/due-date';

export { decodeBase64Text, tdsSectionCode };
export { UPDATED_RETURN_SECTION };
export type { PrefillResult, PrefillTarget };

const HP = GTI + 'Income_From_HP.PropertyDetails';
const OS = GTI + 'Income_From_OS.OthersIncDtlsOthSrc';
const SAL = GTI + 'Income_From_Salary.';

const rule = (name: string, apply: PrefillRule['apply']): PrefillRule => ({ name, apply });

/** Copies that also keep the copied figure as a working value (the salary and deduction checks compare against it). */
const keptFigures = (name: string, kept: ReadonlyArray<[id: string, path: string, key: string]>) =>
  rule(name, ({ copyKeep }) => {
    for (const [id, path, key] of kept) copyKeep(id, path, key);
  });

/** The current accounts, then the last return's, repeats included. */
const bankAccounts = rule('bankAccountDtls', ({ t, w, rows }) => {
  const bank = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';
  for (const holder of ['bankAccountDtls', 'lastFiledITR.bankAccountDtls']) {
    w.list(t.read(holder), holder).forEach((item, i) => {
      if (!item) return;
      rows(bank, `${holder}.${i}.addtnlBankDetails`, (r) => {
        r.same('BankAccountNo', 'BankName', 'UseForRefund');
        r.copy('IFSCCode', 'ifsccode');
        r.copy('AccountType', 'AccountType');
      }, item['addtnlBankDetails']);
    });
  }
});

/** The regime, the section of filing and its due date. */
const filingSection = rule('filingStatus', ({ t, w }) => {
  t.write(FS + 'OptOutNewTaxRegime', 'N');
  // The document's section stands as given, an updated return's too: the summary then says it is not prepared here
  // and keeps the section open to change, instead of the section being replaced.
  t.write(FS + 'ReturnFileSec', prefillReturnFileSec(t, w, formDueDate('ITR1')));
  t.write(FS + 'ItrFilingDueDate', formDueDate('ITR1'));
});

/** The clause (iv) rows answered "YES", each at its own index. */
const clauseRows = rule('filingStatus', ({ t, w }) => {
  // Row i of the statement stays row i: a row answered "NO" leaves a gap.
  const path = 'filingStatus.clauseiv7provisio139iDtls';
  w.list(t.read(path), path).forEach((src, i) => {
    if (!src || src['clauseiv7provisio139iNature'] !== 'YES') return;
    const id = `${FS}Clauseiv7provisio139iDtls.${i}.`;
    t.write(id + 'Clauseiv7provisio139iNature', '1');
    w.put(id + 'Clauseiv7provisio139iAmount', src['clauseiv7provisio139iAmount'], `${path}.${i}.clauseiv7provisio139iAmount`);
  });
});

const representativeFlag = rule('assesseeRep', ({ t }) => {
  t.write(FS + 'AsseseeRepFlg', representativeGiven(t, ['repName', 'repEmailID', 'countryCodeRepMobileNo', 'repMobileNo']) ? 'Y' : 'N');
});

const profile = rule('personalInfo', ({ t, w }) => copyProfile(t, w, PI + 'Profile.'));

/**
 * At most two properties: the last return's first, then the statement's, with
 * the last return's type of property standing in every row.
 */
const houseProperty = rule('scheduleHP', ({ t, rows }) => {
  const typeOfHP = t.read('lastFiledITR.typeOfHP');
  // The engine tops the last-filed list up with statement properties; those
  // come in once, below, as statement rows, so they are cut off here.
  const lastPath = 'lastFiledITR.scheduleHP.propertyDetails';
  const fromStatement = t.read('form26as.scheduleHP.propertyDetails');
  let lastRows = t.read(lastPath);
  if (Array.isArray(lastRows) && Array.isArray(fromStatement)) lastRows = lastRows.slice(0, Math.max(0, lastRows.length - fromStatement.length));
  rows(HP, lastPath, (r) => {
    for (const f of ['CityOrTownOrDistrict', 'CountryCode', 'PinCode', 'StateCode', 'ZipCode', 'AddrDetail']) {
      const a = r.src['addressDetailWithZipCode'];
      const name = isObject(a) && a[lower1(f)] === undefined && a[f] !== undefined ? f : lower1(f);
      r.copy(`AddressDetailWithZipCode.${f}`, `addressDetailWithZipCode.${name}`);
    }
    r.rows('CoOwners', 'coOwners', (c) => {
      c.same('NameCoOwner');
      c.copy('PAN_CoOwner', 'panCoOwner');
      c.same('PercentShareProperty');
      c.copy('Aadhaar_CoOwner', 'aadhaarCoOwner');
    });
    r.same('PropCoOwnedFlg', 'PropertyOwner', 'AsseseeShareProperty');
    r.rows('Rentdetails.ScheduleUs24B.ScheduleUs24BDtls', 'rentdetails.section24B.section24BDtls', (l) => l.same(...LOAN_FIELDS));
    r.rows('TenantDetails', 'tenantDetails', (x) => {
      x.copy('AadhaarofTenant', 'AadhaarofTenant');
      x.copy('NameofTenant', 'nameOfTenant');
      x.copy('PANTANofTenant', 'panTANofTenant');
      x.copy('PANofTenant', 'panOfTenant');
    });
    r.copy('IfLetOut', 'ifLetOut');
    if (typeOfHP !== undefined && typeOfHP !== null) r.fixed('IfLetOut', typeOfHP);
  }, lastRows);
  rows(HP, 'form26as.scheduleHP.propertyDetails', (r) => statementPropertyRow(r, typeOfHP));
});

/** The statement's other income, a dividend whole in the first window, then the other sources' list after it. */
const otherSources = [
  rule('form26as.incomeDeductionsOthersInc', ({ rows }) =>
    rows(OS, 'form26as.incomeDeductionsOthersInc', (r) => {
      r.same('OthSrcOthAmount', 'OthSrcNatureDesc');
      if (r.value('OthSrcNatureDesc') === 'DIV') dividendInFirstWindow(r);
    }),
  ),
  rule('incDeductionsOthIncZXQ', ({ rows }) => rows(OS, 'incDeductionsOthIncZXQ', (r) => r.same('OthSrcNatureDesc', 'OthSrcOthAmount'))),
];

const exemptAllowances = rule('form24q.allwncExemptUs10DtlsType', ({ g, rows }) =>
  rows(SAL + 'AllwncExemptUs10Dtls', 'form24q.allwncExemptUs10DtlsType', exemptAllowanceRow(g, false)),
);

const inc = 'form24q.incomeDeductions.';
const salaryFigures = keptFigures('form24q.incomeDeductions', [
  [SAL + 'DeductionUs16ia', inc + 'deductionUs16Ia', 'salary_warning4'],
  [SAL + 'EntertainmentAlw16ii', inc + 'entertainmentAlw16Ii', 'salary_warning5'],
  [SAL + 'PerquisitesValue', inc + 'perquisitesValue', 'salary_warning2'],
  [SAL + 'Salary', inc + 'salary', 'salary_warning1'],
  [SAL + 'ProfessionalTaxUs16iii', inc + 'professionalTaxUs16Iii', 'salary_warning6'],
  [SAL + 'ProfitsInSalary', inc + 'profitsInSalary', 'salary_warning3'],
]);

/** Tenants' TDS, with the section as the tenant table spells it. */
const tenantTds = rule('form26as.scheduleTDS3Dtls', ({ rows }) =>
  rows('Tax_Paid.ScheduleTDS3Dtls.TDS3Details', 'form26as.scheduleTDS3Dtls.tds3Details', (r) => {
    r.copy('GrsRcptToTaxDeduct', 'grossAmount');
    r.copy('NameOfTenant', 'nameOfTenant');
    r.copy('PANofTenant', 'panOfTenant');
    r.copy('TDSClaimed', 'taxDeductCreditDtls.taxClaimedOwnHands');
    r.copy('TDSDeducted', 'taxDeductCreditDtls.taxDeductedOwnHands');
    if (r.src['sectionCode'] !== undefined) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], 'tenant'));
    r.fixed('DeductedYr', '2025');
  }),
);

const otherTds = rule('form26as.tdsOnOthThanSals', ({ rows }) =>
  rows('Tax_Paid.TDSonOthThanSals.TDSonOthThanSal', 'form26as.tdsOnOthThanSals.tdSonOthThanSal', (r) => {
    r.copy('AmtForTaxDeduct', 'grossAmount');
    r.copy('ClaimOutOfTotTDSOnAmtPaid', 'taxDeductCreditDtls.taxClaimedOwnHands');
    r.fixed('DeductedYr', '2025');
    deductorRow(r);
    if (r.src['sectionCode'] !== undefined) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], 'other'));
    r.copy('TotTDSOnAmtPaid', 'taxDeductCreditDtls.taxDeductedOwnHands');
  }),
);

const collectedTcs = rule('form26as.scheduleTCS', ({ rows }) =>
  rows('Tax_Paid.ScheduleTCS.TCS', 'form26as.scheduleTCS.tcs', (r) => {
    r.copy('AmtTCSClaimedThisYear');
    r.copy('AmtTaxCollected', 'amtfrm26AS');
    r.fixed('CollectedYr', '2025');
    deductorRow(r);
    r.copy('TotalTCS', 'amtTCSClaimedThisYear');
  }),
);

const donees = rule('Schedule80G', ({ rows }) =>
  rows(VIA + 'Sec80G.Schedule80GAllinOne.DoneeWithPan', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', donee50YRow),
);

/** The whole pass, in order. */
export const PREFILL_STEPS_ITR1: readonly PrefillStep[] = [
  LINES.verification,
  bankAccounts,
  LINES.address,
  LINES.employerCategory,
  LINES.representative,
  LINES.foreignTravel,
  filingSection,
  LINES.filingStatus,
  clauseRows,
  LINES.provisoAmount,
  representativeFlag,
  profile,
  LINES.relief89,
  houseProperty,
  ...otherSources,
  exemptAllowances,
  salaryFigures,
  LINES.salary,
  tenantTds,
  otherTds,
  LINES.salaryTds,
  LINES.taxPayments,
  collectedTcs,
  keptFigures('form24q.usrDeductUndChapVIAType', [
    [VIA + 'Sec80CCC.UsrSection80CCC', Q24 + 'section80CCC', 'Sec80CCC'],
    [VIA + 'Sec80CCD1.UsrSection80CCDEmployeeOrSE', Q24 + 'section80CCDEmployeeOrSE', 'Sec80CCD1'],
  ]),
  donees,
  LINES.deductions,
  keptFigures('deductions', [
    [VIA + 'Sec80CCD2.UsrSection80CCDEmployer', Q24 + 'section80CCDEmployer', 'Sec80CCD2'],
    [VIA + 'Sec80E.UsrSection80E', Q24 + 'section80E', 'Sec80E'],
  ]),
  LINES.education,
  LINES.homeLoanEEA,
  keptFigures('deductions', [[VIA + 'Sec80CCD1B.UsrSection80CCD1B', Q24 + 'section80CCD1B', 'Sec80CCD1B']]),
  LINES.seniorCitizen,
  LINES.homeLoanEE,
  keptFigures('deductions', [
    [VIA + 'Sec80TTB.UsrSection80TTB', Q24 + 'section80TTB', 'Sec80TTB'],
    [VIA + 'Sec80C.UsrSection80C', Q24 + 'section80C', 'Sec80C'],
  ]),
  LINES.disease,
  keptFigures('deductions', [[VIA + 'Sec80DDB.UsrSection80DDB', LAST_VIA + 'section80DDB', 'Sec80DDB']]),
  LINES.vehicleLoan,
  keptFigures('deductions', [[VIA + 'Sec80TTA.UsrSection80TTA', Q24 + 'section80TTA', 'Sec80TTA']]),
];

export function importPrefillITR1(t: PrefillTarget): PrefillResult {
  return runPrefillPass(t, PREFILL_STEPS_ITR1);
}
