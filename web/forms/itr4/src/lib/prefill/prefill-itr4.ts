// Copies a pre-fill document into an emptied ITR-4 record, step by step in a
// fixed order (a later write to a field replaces an earlier one). Pure: it
// works on a target that reads the document and writes the record. The plain
// copies are data (`prefill-lines-itr4.ts`); the steps beyond a copy (rows
// picked or merged, codes translated, working values kept, flags checked,
// defaults) are the rules here.
//
// A bad part of the document (undecodable or wrong-length Aadhaar number, a
// list that is not a list, text where a number belongs) is left out and named
// in `skipped`; every other step still runs, and nothing here throws.
import { formDueDate } from 'orvane-shared/lib/return-facts/due-date';
import {
  runPrefillPass,
  tdsSectionCode,
  type PrefillResult,
  type PrefillRule,
  type PrefillRun,
  type PrefillStep,
  type PrefillTarget,
  type Row,
} from 'orvane-shared/lib/form-kit/prefill-kit';
import {
  copyProfile,
  dividendInFirstWindow,
  donee50YRow,
  exemptAllowanceRow,
  prefillReturnFileSec,
  representativeGiven,
  statementPropertyRow,
} from 'orvane-shared/lib/form-kit/prefill-steps';
import { FS, LINES, PI, SAL, SEVENTH, TP, VIA } from './prefill-lines-itr4';

/** Updated returns (139(8A)) are not taken over from a pre-fill. */
export const UPDATED_RETURN_SECTION = 21;
/** At most this many house properties come from a pre-fill. */
const MAX_PROPERTIES = 2;

const HP = 'Gross_Total_Income.Income_From_HP.PropertyDetails';
const OS = 'Gross_Total_Income.Income_From_OS.OthersIncDtlsOthSrc';
const Q24 = 'form24q.usrDeductUndChapVIAType.';
const LAST_VIA = 'lastFiledITR.usrDeductUndChapVIAType.';
const BANK = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';

const given = (v: unknown) => v !== undefined && v !== null && v !== '';
const isYesNo = (v: unknown) => v === 'Y' || v === 'N';
const rule = (name: string, apply: PrefillRule['apply']): PrefillRule => ({ name, apply });

/** The last return's properties, then the statement's, two at most; the last return's type of property stands in every row. */
const houseProperty = rule('house property', ({ t, w, rows }) => {
  const typeOfHP = t.read('lastFiledITR.typeOfHP');
  const lastPath = 'lastFiledITR.scheduleHP.propertyDetails';
  const statementPath = 'form26as.scheduleHP.propertyDetails';
  // The engine tops the last filed list up with statement properties, which
  // come in once, below, as statement rows; so they are cut off here.
  const statement = w.list(t.read(statementPath), statementPath).filter((p) => p !== undefined);
  const last = w.list(t.read(lastPath), lastPath).filter((p) => p !== undefined);
  const lastCount = Math.min(Math.max(0, last.length - statement.length), MAX_PROPERTIES);
  rows(HP, lastPath, (r) => {
    r.rows('CoOwners', 'coOwners', (c) => {
      c.copy('Aadhaar_CoOwner', 'aadhaarCoOwner');
      c.same('NameCoOwner');
      c.copy('PAN_CoOwner', 'panCoOwner');
      c.same('PercentShareProperty');
    });
    r.rows('TenantDetails', 'tenantDetails', (x) => {
      x.copy('PANTANofTenant', 'panTANofTenant');
      x.copy('PANofTenant', 'panOfTenant');
      x.copy('AadhaarofTenant', 'AadhaarofTenant');
      x.copy('NameofTenant', 'nameOfTenant');
    });
    r.copy('IfLetOut', 'ifLetOut');
    if (given(typeOfHP)) r.fixed('IfLetOut', typeOfHP);
    for (const f of ['CountryCode', 'PinCode', 'StateCode', 'ZipCode', 'AddrDetail', 'CityOrTownOrDistrict']) {
      r.copy(`AddressDetailWithZipCode.${f}`, `addressDetailWithZipCode.${f.charAt(0).toLowerCase() + f.slice(1)}`);
    }
    r.same('AsseseeShareProperty', 'PropCoOwnedFlg', 'PropertyOwner');
    r.rows('Rentdetails.ScheduleUs24B.ScheduleUs24BDtls', 'rentdetails.section24B.section24BDtls', (l) =>
      l.same('BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom', 'TotalLoanAmt'),
    );
  }, last.slice(0, lastCount));
  // The statement's properties only make the total up to two.
  rows(HP, statementPath, (r) => statementPropertyRow(r, typeOfHP), statement.slice(0, MAX_PROPERTIES - lastCount));
});

/** The statement's other income (a dividend whole in the first window), then the other sources' list after it. */
const otherSources = rule('other sources', ({ rows }) => {
  const nature = (r: Row) => {
    r.copy('Grp3.OthSrcNatureDesc', r.prop('OthSrcNatureDesc'));
    r.copy('Grp3.OthSrcOthAmount', r.prop('OthSrcOthAmount'));
  };
  rows(OS, 'form26as.incomeDeductionsOthersInc', (r) => {
    nature(r);
    if (r.value('OthSrcNatureDesc') === 'DIV') dividendInFirstWindow(r);
  });
  rows(OS, 'incDeductionsOthIncZXQ', nature);
});

/** The employer's figures, kept even when absent: the salary checks compare against them. */
const salaryFigures = rule('salary', ({ w, g }) => {
  const inc = 'form24q.incomeDeductions.';
  const pairs: Array<[string, string, number]> = [
    ['DeductionUs16ia', 'deductionUs16Ia', 4],
    ['EntertainmentAlw16ii', 'entertainmentAlw16Ii', 5],
    ['NatureOfSalary', 'salary', 1],
    ['PerquisitesValue', 'perquisitesValue', 2],
    ['ProfitsInSalary', 'profitsInSalary', 3],
    ['ProfessionalTaxUs16iii', 'professionalTaxUs16Iii', 6],
  ];
  for (const [field, src, n] of pairs) g.set(`salary_warning${n}`, w.copy(SAL + field, inc + src));
});

const exemptAllowances = rule('salary', ({ g, rows }) => rows(SAL + 'AllwncExemptUs10Dtls', 'form24q.allwncExemptUs10DtlsType', exemptAllowanceRow(g, true)));

/** The section as the statement's table spells it. */
const section = (r: Row, table: 'other' | 'tenant') => {
  if (r.src['sectionCode'] !== undefined && r.src['sectionCode'] !== null) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], table));
};

/** Tenants' TDS; a head of income "NA" is left blank. */
const tenantTds = rule('taxes paid', ({ rows }) =>
  rows(TP + 'ScheduleTDS3Dtls.TDS3Details', 'form26as.scheduleTDS3Dtls.tds3Details', (r) => {
    r.copy('Grp11.TDSClaimed', 'taxDeductCreditDtls.taxClaimedOwnHands');
    r.copy('Grp12.GrossAmount', 'grossAmount');
    const head = r.src['HeadOfIncome'];
    if (head !== undefined && head !== null) r.fixed('Grp12.HeadOfIncome', head === 'NA' ? '' : head);
    r.copy('PANofTenant', 'panOfTenant');
    section(r, 'tenant');
    r.copy('Grp10.TDSDeducted', 'taxDeductCreditDtls.taxDeductedOwnHands');
  }),
);

const otherTds = rule('taxes paid', ({ rows }) =>
  rows(TP + 'TDSonOthThanSals.TDSonOthThanSalDtls', 'form26as.tdsOnOthThanSals.tdSonOthThanSal', (r) => {
    r.copy('TANOfDeductor', 'employerOrDeductorOrCollectDetl.tan');
    section(r, 'other');
    r.copy('Grp6.TDSDeducted', 'taxDeductCreditDtls.taxDeductedOwnHands');
    r.copy('Grp7.TDSClaimed', 'taxDeductCreditDtls.taxClaimedOwnHands');
    r.copy('Grp8.GrossAmount', 'grossAmount');
    r.copy('Grp8.HeadOfIncome', 'headOfIncome');
  }),
);

const dueDate = rule('filingStatus', ({ t }) => t.write(FS + 'ItrFilingDueDate', formDueDate('ITR4')));
const returnFileSec = rule('filingStatus', ({ t, w }) => t.write(FS + 'ReturnFileSec', prefillReturnFileSec(t, w, formDueDate('ITR4'), UPDATED_RETURN_SECTION)));

/** Only a yes/no answer fits the flag; an amount under the same name does not. */
const provisoFlags = rule('seventh proviso', ({ t, w }) => {
  const flag = (id: string, path: string) => {
    const v = t.read(path);
    if (!given(v)) return;
    if (isYesNo(v)) t.write(id, v);
    else w.skip(path);
  };
  flag(SEVENTH + '.IncrExpAggAmt1LkElctrctyPrYrFlg', 'insights.DepAmtAggAmtExcd1CrPrYrFlg');
  flag(SEVENTH + '.IncrExpAggAmt1LkElctrctyPrYrFlg', 'AmtSeventhProvisio139i');
});

const clauseRows = rule('seventh proviso', ({ rows }) =>
  rows(SEVENTH + '.Clauseiv7provisio139iDtls', 'filingStatus.clauseiv7provisio139iDtls', (r) => {
    r.same('Clauseiv7provisio139iAmount');
    if (r.src['clauseiv7provisio139iNature'] === 'YES') r.fixed('Clauseiv7provisio139iNature', '1');
  }),
);

const representativeFlag = rule('assesseeRep', ({ t }) =>
  t.write(FS + 'AsseseeRepFlg', representativeGiven(t, ['repName', 'repPAN', 'repAddress', 'repCapacity', 'aadhaarCardNo']) ? 'Y' : 'N'),
);

// A number that is not twelve digits would lock a profile the user could not correct.
const profile = rule('personalInfo', ({ t, w }) => copyProfile(t, w, PI + 'Profile.', (aadhaar) => /^\d{12}$/.test(aadhaar)));

/** The current accounts, then the last return's that the current list does not hold already. */
const bankAccounts = rule('bankAccountDtls', ({ t, w, rows }) => {
  const seen = new Set<string>();
  const key = (src: Record<string, unknown>) => `${String(src['ifsccode'] ?? '').toUpperCase()}|${String(src['bankAccountNo'] ?? '')}`;
  for (const holder of ['bankAccountDtls', 'lastFiledITR.bankAccountDtls']) {
    const fromLast = holder !== 'bankAccountDtls';
    w.list(t.read(holder), holder).forEach((item, i) => {
      if (!item) return;
      const path = `${holder}.${i}.addtnlBankDetails`;
      const notListed = (e: Record<string, unknown>) => !fromLast || !seen.has(key(e));
      rows(BANK, path, (r) => {
        r.copy('BankName', 'bankName');
        r.copy('IFSCCode', 'ifsccode');
        r.copy('UseForRefund', 'useForRefund');
        r.copy('AccountType', 'AccountType');
        r.copy('BankAccountNo', 'bankAccountNo');
        if (!fromLast) seen.add(key(r.src));
      }, item['addtnlBankDetails'], notListed);
    });
  }
});

/** Deduction figures copied and kept as working values (an absent one kept as absent) for the deduction checks. */
const keptFigures = (kept: ReadonlyArray<[id: string, path: string, key: string]>) =>
  rule('deductions', ({ g, copyKeep }: PrefillRun) => {
    for (const [id, path, key] of kept) {
      copyKeep(VIA + id, path, key);
      if (!g.has(key)) g.set(key, undefined);
    }
  });

const donees = rule('deductions', ({ rows }) =>
  rows(VIA + 'Sec80G.Schedule80GAllinOne.DoneeWithPan', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', donee50YRow),
);

/** The whole pass, in order. */
export const PREFILL_STEPS_ITR4: readonly PrefillStep[] = [
  LINES.business,
  houseProperty,
  otherSources,
  salaryFigures,
  LINES.salary,
  exemptAllowances,
  LINES.taxPayments,
  LINES.collected,
  tenantTds,
  otherTds,
  LINES.salaryTds,
  LINES.gstin,
  LINES.employerCategory,
  dueDate,
  LINES.returnDetails,
  returnFileSec,
  provisoFlags,
  LINES.seventhProviso,
  clauseRows,
  LINES.provisoAmount,
  LINES.regime,
  representativeFlag,
  LINES.representative,
  profile,
  bankAccounts,
  LINES.address,
  keptFigures([['Sec80CCD1.UsrSection80CCDEmployeeOrSE', Q24 + 'section80CCDEmployeeOrSE', 'Sec80CCD1']]),
  LINES.vehicleLoan,
  donees,
  keptFigures([
    ['Sec80TTA.UsrSection80TTA', Q24 + 'section80TTA', 'Sec80TTA'],
    ['Sec80TTB.UsrSection80TTB', 'insights.UsrDeductUndChapVIAType.Section80TTB', 'Sec80TTB'],
  ]),
  LINES.disability,
  keptFigures([
    ['Sec80CCC.UsrSection80CCC', Q24 + 'section80CCC', 'Sec80CCC'],
    ['Sec80CCD1B.UsrSection80CCD1B', Q24 + 'section80CCD1B', 'Sec80CCD1B'],
  ]),
  LINES.healthAndLoans,
  keptFigures([
    ['Sec80C.UsrSection80C', Q24 + 'section80C', 'Sec80C'],
    ['Sec80CCD2.UsrSection80CCDEmployer', Q24 + 'section80CCDEmployer', 'Sec80CCD2'],
  ]),
  LINES.disease,
  keptFigures([['Sec80DDB.UsrSection80DDB', LAST_VIA + 'section80DDB', 'Sec80DDB']]),
  LINES.homeLoanEE,
  LINES.relief89,
  LINES.verification,
];

export function importPrefillITR4(t: PrefillTarget): PrefillResult {
  return runPrefillPass(t, PREFILL_STEPS_ITR4);
}

/** The form's pre-fill service: one call per pre-fill start, on the registered engine's target. */
export const PrefillITR4 = {
  importPrefillITR4: importPrefillITR4,
};
