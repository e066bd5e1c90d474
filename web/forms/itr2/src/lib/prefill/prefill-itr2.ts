// Copies a pre-fill document into an emptied ITR-2 record, step by step in a
// fixed order (a later write to a field replaces an earlier one), and keeps
// the working values the salary and Chapter VI-A rules restore from. Pure: it
// works on a target that reads the document and writes the record. The plain
// copies are data (`prefill-lines-itr2.ts`); the steps beyond a copy (rows
// merged or picked, codes translated, keys renamed, working values kept,
// defaults) are the rules here.
//
// A bad part of the document (undecodable Aadhaar number, a list that is not
// a list, text where a number belongs) is left out and named in `skipped`;
// every other group still runs, and nothing here throws.
import { formDueDate } from 'orvane-shared/lib/return-facts/due-date';
import { getAnyDataByKey } from 'orvane-shared/lib/engine/record';
import {
  decodeBase64Text,
  lowerPath,
  runPrefillPass,
  tdsSectionCode,
  type PrefillResult,
  type PrefillRule,
  type PrefillStep,
  type PrefillTarget,
  type Row,
} from 'orvane-shared/lib/form-kit/prefill-kit';
import { prefillReturnFileSec, statementPropertyRow } from 'orvane-shared/lib/form-kit/prefill-steps';
import { DEDUCTION_16_KEYS, PLACE_KEY, SALARY_WARNING_KEYS } from 'orvane-shared/lib/schedules/heads/schedule-s-rules';
import { CFL_BLOCKS, FA_TABLES, LOAN_FIELDS } from './prefill-itr2-tables';
import { FS, LAST, LINES, OS, PI } from './prefill-lines-itr2';
import { residentCode } from 'orvane-shared/lib/return-facts/taxpayer';

/** Updated returns (139(8A)) are not taken over from a pre-fill. */
export const UPDATED_RETURN_SECTION = 21;

const BANK = 'PartB_TTI.Refund.BankAccountDtls.';
const Q24 = 'form24q.';
const LAST_VIA = LAST + 'usrDeductUndChapVIAType.';

const given = (v: unknown) => v !== undefined && v !== null && v !== '';

/**
 * The key of `field` in a document object: its name with lower-case first
 * letters, else exactly as the form spells it, else all lower-case (the
 * portal writes some acronyms so: "tin", "din", "pan").
 */
function keyIn(src: unknown, field: string): string {
  const low = lowerPath(field);
  if (getAnyDataByKey(low, src as never) !== undefined) return low;
  if (getAnyDataByKey(field, src as never) !== undefined) return field;
  const lowest = field.toLowerCase();
  return getAnyDataByKey(lowest, src as never) !== undefined ? lowest : low;
}

/** Copies each field from the row's property of the same name. */
const same = (r: Row, fields: readonly string[]) => {
  for (const f of fields) r.copy(f, keyIn(r.src, f));
};

/**
 * The statement's section codes as each TDS schedule spells them. "2AA" is
 * "192A" in both: kept as it stands, Schedule TDS2 would hold a code its
 * list lacks and the return would be refused.
 */
export function tdsSectionITR2(code: unknown, table: 'TDS2' | 'TDS3'): unknown {
  return tdsSectionCode(code, table === 'TDS3' ? 'tenant' : 'other');
}

const rule = (name: string, apply: PrefillRule['apply']): PrefillRule => ({ name, apply });

const section = (r: Row, table: 'TDS2' | 'TDS3') => {
  const code = r.src['sectionCode'];
  if (code !== undefined && code !== null) r.fixed('TDSSection', tdsSectionITR2(code, table));
};

/** Donees of the 50 % category needing approval; the document names the registration number "DoneeARN". */
const donees = rule('Schedule80G', ({ rows }) =>
  rows('Schedule80G.Don50PercentApprReqd.DoneeWithPan', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', (r) => {
    same(r, ['DonationAmtOtherMode', 'DonationAmtCash', 'DoneeWithPanName', 'DoneePAN']);
    same(r, ['StateCode', 'AddrDetail', 'CityOrTownOrDistrict', 'PinCode'].map((f) => `AddressDetail.${f}`));
    r.copy('ArnNbr', keyIn(r.src, 'DoneeARN'));
  }),
);

/** The employers' salaries and allowances, each figure also kept for the salary checks. */
const salaries = rule('form24q.salaries', ({ t, w, g, rows }) => {
  const keep = (id: string, path: string, key: string) => {
    g.set(key, t.read(path));
    w.copy(id, path);
  };
  keep('ScheduleS.ProfessionalTaxUs16iii', Q24 + 'incomeDeductions.professionalTaxUs16Iii', DEDUCTION_16_KEYS.professionalTax);
  const breakUps: Array<[string, string]> = [
    ['NatureOfSalary', SALARY_WARNING_KEYS.salary],
    ['NatureOfPerquisites', SALARY_WARNING_KEYS.perquisites],
    ['NatureOfProfitInLieuOfSalary', SALARY_WARNING_KEYS.profits],
  ];
  rows('ScheduleS.Salaries', Q24 + 'salaries.salary', (r) => {
    same(r, ['NameOfEmployer', 'TANofEmployer']);
    same(r, ['PinCode', 'StateCode', 'ZipCode', 'CityOrTownOrDistrict'].map((f) => `AddressDetail.${f}`));
    r.copy('AddressDetail.AddrDetail', 'addressDetail.addDetail');
    for (const [table, key] of breakUps) {
      r.rows(`Salarys.${table}.OthersIncDtls`, `salarys.${table.charAt(0).toLowerCase() + table.slice(1)}.othersIncDtls`, (b) => {
        same(b, ['NatureDesc', 'OthAmount']);
        // Each row replaces the employer's figure kept before it.
        const amount = b.value('OthAmount');
        if (amount !== undefined) g.set(key, amount);
      });
    }
  });
  rows('ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls', Q24 + 'allwncExemptUs10DtlsType', (r) => {
    same(r, ['SalNatureDesc', 'SalOthAmount']);
    const code = r.value('SalNatureDesc');
    if (typeof code === 'string' && code !== '') g.set(code, r.value('SalOthAmount'));
  });
  keep('ScheduleS.DeductionUnderSection16ia', Q24 + 'incomeDeductions.deductionUs16Ia', DEDUCTION_16_KEYS.standard);
  keep('ScheduleS.EntertainmntalwncUs16ii', Q24 + 'incomeDeductions.entertainmentAlw16Ii', DEDUCTION_16_KEYS.entertainment);
  keep('ScheduleS.Section10_13A.Placeofwork', LAST + 'scheduleEA10_13A.placeofwork', PLACE_KEY);
});

/** Last year's properties with tenants, co-owners and loans; the statement's follow, let out by their own rent or type. */
const houseProperty = rule('house property', ({ rows }) => {
  const HP = 'ScheduleHP.PropertyDetails';
  rows(HP, LAST + 'scheduleHP.propertyDetails', (r) => {
    same(r, ['PropCoOwnedFlg', 'PropertyOwner', 'IfLetOut', 'AsseseeShareProperty']);
    same(r, ['CountryCode', 'PinCode', 'StateCode', 'ZipCode', 'AddrDetail', 'CityOrTownOrDistrict'].map((f) => `AddressDetailWithZipCode.${f}`));
    r.rows('TenantDetails', 'tenantDetails', (x) => same(x, ['PANTANofTenant', 'PANofTenant', 'AadhaarofTenant', 'NameofTenant']));
    r.rows('CoOwners', 'coOwners', (c) => {
      same(c, ['NameCoOwner', 'PercentShareProperty']);
      c.copy('PAN_CoOwner', 'panCoOwner');
      c.copy('Aadhaar_CoOwner', 'aadhaarCoOwner');
    });
    r.rows('Rentdetails.Section24B.Section24BDtls', 'rentdetails.section24B.section24BDtls', (l) => same(l, LOAN_FIELDS));
  });
  rows(HP, 'form26as.scheduleHP.propertyDetails', (r) => statementPropertyRow(r, undefined));
});

/** Foreign income per head; the document names the country "CountryCode" and the relief "DtaaReliefUs90Or90A". */
const foreignIncome = rule('form67.scheduleFSI', ({ rows }) =>
  rows('ScheduleFSI.ScheduleFSIDtls', 'form67.scheduleFSI.scheduleFSIDtls', (r) => {
    r.copy('CountryCodeExcludingIndia', keyIn(r.src, 'CountryCode'));
    for (const head of ['IncFromSal', 'IncFromHP', 'IncCapGain', 'IncOthSrc']) {
      same(r, ['IncFrmOutsideInd', 'TaxPaidOutsideInd', 'TaxPayableinInd'].map((f) => `${head}.${f}`));
      r.copy(`${head}.DTAAReliefUs90or90A`, keyIn(r.src, `${head}.DtaaReliefUs90Or90A`));
    }
  }),
);

/** Tenants' and buyers' TDS; a head of income "NA" is left blank. */
const tenantTds = rule('form26as.scheduleTDS3Dtls', ({ rows }) =>
  rows('ScheduleTDS3.TDS3onOthThanSalDtls', 'form26as.scheduleTDS3Dtls.tds3Details', (r) => {
    same(r, ['TDSCreditName', 'GrossAmount', 'TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands']);
    r.copy('PANOfBuyerTenant', 'panOfTenant');
    const head = r.value('HeadOfIncome');
    if (head !== undefined && head !== null) r.fixed('HeadOfIncome', head === 'NA' ? '' : head);
    section(r, 'TDS3');
  }),
);

/** Only figures the document gives: an absent one must not stand for a remembered claim. */
const keptClaims = rule('Chapter VI-A', ({ t, g }) => {
  const kept: Array<[string, string]> = [
    ['ScheduleVIA_Gr89', 'Form10BA.Form10BAAckNum'],
    ['ScheduleVIA_Gr109', 'form10CCD.Form10CCDAckNum'],
    ['ScheduleVIA_Gr115', 'form10CCE.Form10CCEAckNum'],
    ['ScheduleVIA_Gr121', Q24 + 'usrDeductUndChapVIAType.section80TTA'],
    ['ScheduleVIA_Gr127', Q24 + 'usrDeductUndChapVIAType.section80TTB'],
    ['ScheduleVIA_Gr51', LAST_VIA + 'section80DDB'],
    ['ScheduleVIA_Gr51_1', LAST_VIA + 'section80DDBUsrType'],
    ['ScheduleVIA_Gr51_2', LAST_VIA + 'nameOfSpecDisease80DDB'],
  ];
  for (const [key, path] of kept) if (given(t.read(path))) g.set(key, t.read(path));
});

// A number that is not twelve digits would lock a profile the user could not correct.
const aadhaarNumber = rule('personalInfo', ({ t, w, g }) => {
  const raw = t.read('personalInfo.aadhaarCardNo');
  let aadhaar = '';
  if (given(raw)) {
    const decoded = decodeBase64Text(raw);
    if (decoded !== undefined && /^\d{12}$/.test(decoded)) aadhaar = decoded;
    else w.skip('personalInfo.aadhaarCardNo');
  }
  t.write(PI + 'AadhaarCardNo', aadhaar);
  if (aadhaar !== '') g.set('PAGAadhaarPrefilled', true);
});

const filingSection = rule('filingStatus', ({ t, w }) => {
  t.write(FS + 'ReturnFileSec', prefillReturnFileSec(t, w, formDueDate('ITR2'), UPDATED_RETURN_SECTION));
  t.write(FS + 'ItrFilingDueDate', formDueDate('ITR2'));
  t.write(FS + 'OptOutNewTaxRegime', 'N');
});

const clauseRows = rule('filingStatus', ({ rows }) =>
  rows(FS + 'Clauseiv7provisio139iDtls', 'filingStatus.clauseiv7provisio139iDtls', (r) => {
    same(r, ['Clauseiv7provisio139iAmount']);
    if (r.value('Clauseiv7provisio139iNature') === 'YES') r.fixed('Clauseiv7provisio139iNature', '1');
  }),
);

// Last year's closing holding is this year's opening and, until the user says otherwise, its closing too.
const unlistedShares = rule('filingStatus', ({ rows }) => {
  const name = 'HeldUnlistedEqShrPrYr';
  rows(`${FS}${name}.${name}Dtls`, `${LAST}${lowerPath(name)}.${lowerPath(name)}Dtls`, (r) => {
    same(r, ['CompanyType', 'NameOfCompany', 'PAN', 'OpngBalNumberOfShares', 'OpngBalCostOfAcquisition']);
    r.copy('ClsngBalNumberOfShares', keyIn(r.src, 'OpngBalNumberOfShares'));
    r.copy('ClsngBalCostOfAcquisition', keyIn(r.src, 'OpngBalCostOfAcquisition'));
  });
});

const representativeFlag = rule('filingStatus', ({ t }) => {
  const rep = ['repName', 'repPAN', 'repAddress', 'repCapacity', 'aadhaarCardNo'].some((k) => given(t.read(`assesseeRep.${k}`)));
  t.write(FS + 'AsseseeRepFlg', rep ? 'Y' : 'N');
});

/** The current accounts, then the last return's; the flag says whether a refund may go to an Indian account. */
const bankAccounts = rule('bank accounts', ({ t, w, rows }) => {
  for (const holder of ['bankAccountDtls', LAST + 'bankAccountDtls']) {
    const current = holder === 'bankAccountDtls';
    w.list(t.read(holder), holder).forEach((item, i) => {
      if (!item) return;
      rows(BANK + 'AddtnlBankDetails', `${holder}.${i}.addtnlBankDetails`, (r) => {
        same(r, ['BankAccountNo', 'UseForRefund']);
        r.copy('IFSCCode', 'ifsccode');
        if (current) same(r, ['AccountType', 'BankName']);
      }, item['addtnlBankDetails']);
    });
  }
  const foreign = w.list(t.read(LAST + 'foreignBankDetails'), LAST + 'foreignBankDetails');
  const residence = t.read('personalInfo.filingStatus.residentialStatus');
  t.write(BANK + 'BankDtlsFlag', foreign.length > 0 && !residentCode(String(residence ?? '')) ? 'N' : 'Y');
  rows(BANK + 'ForeignBankDetails', LAST + 'foreignBankDetails', (r) => same(r, ['CountryCode', 'IBAN', 'SWIFTCode', 'BankName']));
});

/** Last year's foreign assets; the document names the country "CountryCode". */
const foreignAssets = rule('lastFiledITR.scheduleFA', ({ rows }) => {
  for (const [table, fields] of Object.entries(FA_TABLES)) {
    rows(`ScheduleFA.${table}`, `${LAST}scheduleFA.${lowerPath(table)}`, (r) => {
      same(r, fields);
      r.copy('CountryCodeExcludingIndia', keyIn(r.src, 'CountryCode'));
    });
  }
});

/** Interest on an income-tax refund: the first "TAX" entry of the other income list, else 0. */
const refundInterest = rule('other sources', ({ t, w }) => {
  const refund = w
    .list(t.read('incDeductionsOthIncZXQ'), 'incDeductionsOthIncZXQ')
    .find((e) => e !== undefined && (e['othSrcNatureDesc'] ?? e['OthSrcNatureDesc']) === 'TAX');
  const amount = refund ? (refund['othSrcOthAmount'] ?? refund['OthSrcOthAmount']) : undefined;
  if (!w.put(OS + 'IntrstFrmIncmTaxRefund', amount, 'incDeductionsOthIncZXQ.othSrcOthAmount')) t.write(OS + 'IntrstFrmIncmTaxRefund', 0);
});

/** Each earlier year's carried-forward losses into that year's block. */
const carriedLosses = rule('scheduleCFL', ({ t, w }) => {
  const path = 'scheduleCFL.CarryFwdLossDetail';
  w.list(t.read(path), path).forEach((entry, i) => {
    if (!entry) return;
    const at = (k: string) => entry[k] ?? entry[k.charAt(0).toLowerCase() + k.slice(1)];
    const year = at('AssessmentYear');
    const block = typeof year === 'string' ? CFL_BLOCKS[year] : undefined;
    if (!block) return;
    const to = `ScheduleCFL.${block.block}.CarryFwdLossDetail.`;
    const from = `${path}.${i}.`;
    w.put(to + 'DateOfFiling', at('DateOfFiling'), from + 'DateOfFiling');
    w.put(to + 'TotalHPPTILossCF', at('HpLossCF'), from + 'HpLossCF');
    w.put(to + 'TotalSTCGPTILossCF', at('StcgLossCF'), from + 'StcgLossCF');
    w.put(to + 'TotalLTCGPTILossCF', at('LtcgLossCF'), from + 'LtcgLossCF');
    if (block.raceHorse) w.put(to + 'OthSrcLossRaceHorseCF', at('OthSrcLossRaceHorseCF'), from + 'OthSrcLossRaceHorseCF');
  });
});

/** Collected tax, owned by the taxpayer ("S") or another ("O"). */
const collectedTcs = rule('form26as.scheduleTCS', ({ rows }) =>
  rows('ScheduleTCS.TCS', 'form26as.scheduleTCS.tcs', (r) => {
    r.copy('EmployerOrDeductorOrCollectTAN', 'employerOrDeductorOrCollectDetl.tan');
    r.copy('TCSCurrFYDtls.TCSAmtCollOwnHand', 'amtTCSClaimedThisYear');
    r.copy('TCSClaimedThisYearDtls.TCSAmtCollOwnHand', 'amtTCSClaimedThisYear');
    const owner = ({ S: '1', O: '2' } as Record<string, string>)[String(r.value('TCSCreditName'))];
    if (owner) r.fixed('TCSCreditOwner', owner);
  }),
);

const otherTds = rule('form26as.tdsOnOthThanSals', ({ rows }) =>
  rows('ScheduleTDS2.TDSOthThanSalaryDtls', 'form26as.tdsOnOthThanSals.tdSonOthThanSal', (r) => {
    same(r, ['GrossAmount', 'HeadOfIncome', 'TDSCreditName', 'TaxDeductCreditDtls.TaxDeductedOwnHands', 'TaxDeductCreditDtls.TaxClaimedOwnHands']);
    r.copy('TANOfDeductor', 'employerOrDeductorOrCollectDetl.tan');
    section(r, 'TDS2');
  }),
);

/** The whole pass, in order. */
export const PREFILL_STEPS_ITR2: readonly PrefillStep[] = [
  LINES.homeLoanEEA,
  LINES.vehicleLoan,
  donees,
  salaries,
  LINES.houseRent,
  LINES.verification,
  LINES.agriculture,
  LINES.spouse,
  houseProperty,
  foreignIncome,
  tenantTds,
  LINES.chapterVIA,
  keptClaims,
  LINES.education,
  LINES.personal,
  aadhaarNumber,
  filingSection,
  LINES.filingStatus,
  clauseRows,
  LINES.filingFlags,
  unlistedShares,
  LINES.representative,
  representativeFlag,
  LINES.seniorCitizen,
  LINES.disability,
  LINES.specifiedPersons,
  LINES.salaryTds,
  LINES.partBTTI,
  bankAccounts,
  foreignAssets,
  LINES.taxPayments,
  LINES.dependant,
  LINES.otherSources,
  refundInterest,
  LINES.passThrough,
  carriedLosses,
  LINES.homeLoanEE,
  LINES.assets,
  LINES.minimumTaxCredit,
  collectedTcs,
  otherTds,
  LINES.esop,
];

export function importPrefillITR2(t: PrefillTarget): PrefillResult {
  return runPrefillPass(t, PREFILL_STEPS_ITR2);
}

/** The form's pre-fill service: one call per pre-fill start, on the registered engine's target. */
export const PrefillITR2 = {
  importPrefillITR2: importPrefillITR2,
};
