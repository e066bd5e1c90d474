// The messages of the income, deduction, donation and tax checks, by field
// key. The field table takes them in after the section's own texts, so a
// check finds its message by text (check-kit.ts) and the numbering of the
// texts already there stays as it is.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { PREMIUM_TABLES as ITEM_PREMIUM_TABLES } from 'orvane-shared/lib/schedules/deductions/schedule-via/items';

const G = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const SAL = G + 'Income_From_Salary.';
const HRA = SAL + 'ScheduleEA10_13A.';
const HP = G + 'Income_From_HP.PropertyDetails.';
const OS = G + 'Income_From_OS.OthersIncDtlsOthSrc.';
const EI = G + 'Exempt_Income.ExemptIncAgriOthUs10Dtls.';
const VIA = 'Total_Deductions.ScheduleVIA.';
const D80 = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
const G80 = VIA + 'Sec80G.Schedule80GAllinOne.DoneeWithPan.';
const GGA = VIA + 'Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.';
const GGC = VIA + 'Sec80GGC.Schedule80GGC.Schedule80GGCDetails.';

export const T = {
  // Exempt allowances by code.
  a1010: 'Amount u/s 10(10) cannot exceed 20,00,000',
  a1010Gov: 'Amount u/s 10(10) can not exceed Rs. 25 Lakhs where nature of employment is selected as CG, SG, SG-Pensioners, CG-Pensioners',
  a1010Bi: 'Amount u/s 10(10B)(i) cannot exceed 5,00,000',
  a1010Bii: 'Exempt Allowance u/s 10(10B)-Second proviso- Compensation under scheme approved by the Central Government can not exceed Rs.500,000',
  a1010C: 'Amount u/s 10(10C) can not exceed Rs. 5 lakhs',
  a1014ii115: 'Exempt allowance under Section 10(14)(ii) cannot exceed Rs 38,400',
  a1013A: 'Exempt allowance u/s 10(13A) cannot be more than the limit prescribed.',
  a1010AASalary: 'Amount u/s 10(10AA) can not exceed Salary as per sec 17(1)',
  a1010AACap:
    'Deduction u/s 10(10AA) shall be restricted to Rs.  25 Lakh in case of  employer category is selected as other than Central or  state Government, CG-Pensioners, SG-Pensioners',
  a1010AACapWarn:
    "Deduction u/s 10(10AA) shall be restricted to Rs. 25 Lakh in case of  employer category is selected as other than 'Central or  state Government, CG-Pensioners, SG-Pensioners",
  a105: 'Amount u/s 10(5) can not exceed Salary as per sec 17(1)',
  a1010A: 'Amount u/s 10(10A) can not exceed Salary as per sec 17(1)',
  a1014i: 'Amount u/s 10(14)(i) can not be more than Salary as per section 17(1)',
  a1014ii: 'Amount u/s 10(14)(ii) can not be more than Salary as per section 17(1)',
  a1017: 'Amount u/s 10(17) can not exceed Salary as per sec 17(1).',
  a1010CC: 'Amount u/s 10(10CC) can not exceed Value of perquisites as per sec 17(2)',
  hraFill: 'Please fill schedule 10(13A) to claim HRA',
  hraAnd80GG: 'Deduction u/s 10(13A) & 80GG cannot be claimed for the same period',
  allowancesTotal: 'Total of allowances shall not exceed gross salary Salary at Sl. No. 1a+1b+1c',
  // Against the employer's statement.
  salaryLess: 'Salary income entered is less than salary details provided by the employer. Please re-verify',
  perquisitesLess: 'Salary income entered is less than salary details provided by the employer. Please re-verify.',
  sdMore: 'Standard Deduction u/s 16(ia) is more than Deduction details provided by the employer. Please re-verify.',
  entMore: 'Entertainment allowance u/s 16(ii) is more than Deduction details provided by the employer. Please re-verify.',
  ptMore: 'Professional tax u/s 16(iii) is more than Deduction details provided by the employer. Please re-verify.',
  ptMax: 'Maximum deduction of Professional tax u/s 16(iii) can be claimed of Rs. 5,000.',
  // 10(13A).
  hraReceived: 'Please provide actual HRA received in schedule 10(13A)',
  hraRent: 'Please provide actual rent paid in schedule 10(13A)',
  hraBasic: 'Please provide Basic salary in schedule 10(13A)',
  hraSalary: 'Salary for the purpose of this computation shall not be more than the basic salary and dearness allowance',
  // House property.
  hpNewSelf:
    'In case type of House Property is Self Occupied and new tax regime is selected, deduction for interest payable on borrowed capital is not allowed',
  hpSelfCap: 'The amount cannot exceed Rs 2 lakhs',
  hpNoRent: 'Please enter amount in field Gross rent received/receivable/ lettable',
  hpShares: 'Sum of assessee percentage and co-owner(s) percentage must be equal to 100%  in schedule HP',
  hpCoOwner: 'There must be at least one Co-owner  in schedule HP',
  hpTenant: 'Please enter Tenant Details in schedule HP',
  hpOtherOwner: 'In case of others, mandatory to enter owner in text box in schedule HP',
  hpIndiaForeign: 'Country cannot be India since state is Foreign',
  hpForeignIndian: 'Country cannot be other than India as you have selected an Indian state in schedule HP.',
  hpLoanDate: "Date can't be after end of previous year (i.e., for PY 2025-26, can't be more than 31.03.2026)",
  // Other sources.
  osRepeated: 'Drop down has already been selected',
  osDividend:
    'Warning message to be given-If the benefit of quarterly computation of interest u/s234C is sought, same may be claimed by making necessary modifications in Below Table.',
  // Exempt income.
  eiAgri: 'If sec 10(1) agricultural income is more than Rs 5000/- then use ITR 3 or 5',
  eiZero: 'Please enter Amount of exempt income',
  ei1026: 'The exemption 10(26) is available only to certain categories of tax payers in NER and Ladakh',
  ei1026AAA: 'The exemption 10(26AAA) is available only to certain categories of Sikkimese tax payers',
  eiPick1032: 'Exemption is allowed to the extent such income does not exceed one thousand five hundred rupees in respect of each minor child whose income is so includible',
  eiPick1026: 'The exemption under 10(26) is available only to certain categories of tax payers in NER and Ladakh',
  eiPick1026AAA: 'The exemption under 10(26AAA) is available only to certain categories of Sikkimese tax payers',
  eiPick1012A: 'Exemption allowed to the extent it does not exceed sixty per cent of the total amount payable  at the time of such closure or opting out of the scheme',
  eiPick1012AA: 'Exemption allowed to the extent that it does not exceed sixty per cent. of the individual corpus',
  eiPick1012B: 'Exemption allowed to the extent it does not exceed twenty-five per cent of the amount of contributions made by him',
  ei1032New: "Since new tax regime is selected,exempt income u/s 10(32)-Minor child's income cannot be claimed",
  eiCircular: 'Please enter the relevant Circular for sub-category \u201cIncome exempt as per QMVX Circular\u201d in Schedule EI',
  eiReceipt: 'Please enter the relevant Act/Section reference for other exempt income for sub-category "Receipts not in the nature of income" in Schedule EI',
  eiNotification: "Please enter the relevant Notification No. for other exempt income for sub-category 'Income exempt as per QMVX Notification' in Schedule EI",
  // 112A and the totals.
  cap112A: 'In ITR 1, the maximum gains as per Section 112A can be INR 1,25,000/-. Please file ITR 2/3 if gains u/s 112A is more than INR 1,25,000/-',
  loss112A: '"To avail the benefit of carry forward and set of loss, please use ITR -2"',
  gtiUpdated: 'If filing section is selected as 139(8A) and A5 in part A Gen_139(8A) is "No", then this field can\'t be less than or equal to "0"',
  // Deductions.
  dependentPan: 'PAN of the dependent cannot be same as assessee PAN in Part-A General Information.',
  dependentAadhaar: 'Aadhaar of the dependent cannot be same as assessee Aaadhar  in Part-A General Information.',
  ack10IASame: "Acknowledgement number of Form 10IA filed for self and Dependent can't be same. Please provide proper acknowledgement number",
  ack10IAType: 'Type of disability shall be selected as "(i) autism, cerebral palsy, or multiple disabilities" when acknowledgement no. of form 10IA is provided',
  ddbDetails: 'Please provide mandatory details under 80DDB deduction',
  ggHra: 'Person receiving HRA cannot claim Deduction u/s 80GG',
  gg10BA: '80GG amount shall be more than 0 when acknowledgement no. of form 10BA is provided',
  eLoanDate: "Date can't be after end of previous year (i.e, for PY 2025-26, can't be more than 31.03.2026)",
  eeLoanDate: 'Date of sanction of Loan" shall be between 01/04/2016 to 31/03/2017 in schedule 80EE',
  eeaLoanDate: 'Date of sanction of Loan shall be between 01/04/2019 to 31/03/2022 in schedule 80EEA',
  eebLoanDate: 'Date of sanction of Loan shall be between 01/04/2019 to 31/03/2023.',
  eLoan: 'Total amount of loan should be more than 0 in schedule 80E',
  eeLoan: 'Total amount of loan should be more than 0 in schedule 80EE',
  eeaLoan: '""Total amount of Loan"" should be more than 0 in schedule 80EEA',
  eebLoan: 'Total amount of loan should be more than 0 in schedule 80EEB',
  eeLoanCap: '"Total amount of loan" shall not be more than Rs. 35 Lakhs in schedule 80EE',
  eInterest: 'Interest u/s 80E should be more than 0 in schedule 80E',
  eeInterest: '"Interest u/s 80EE" should be more than 0 in schedule 80EE',
  eeaInterest: '""Interest u/s 80EEA"" should be more than 0 in schedule 80EEA',
  eebInterest: 'Interest u/s 80EEB should be more than 0 in schedule 80EEB',
  stampCap: '""Stamp value of residential house property"" shall not be more than Rs. 45 Lakhs in schedule 80EEA',
  stampNoLoan: 'Please provide details in respect of interest on loan taken for house property',
  ee24bSame:
    'Deduction u/s 80EE can be claimed only if the limit u/s 24(b) is exhausted. So please note that the loan details of respective property under which 80EE is being claimed should be the same as in schedule 24(b)',
  ee24b: 'Deduction u/s 80EE can be claimed only if the limit u/s 24(b) is exhausted.',
  eea24bSame:
    'Deduction u/s 80EEA can be claimed only if the limit u/s 24(b) is exhausted. So please note that the loan details of respective property under which 80EEA is being claimed should be the same as in schedule 24(b)',
  eea24b: 'Deduction u/s 80EEA can be claimed only if the limit u/s 24(b) is exhausted.',
  premium: (sl: string) => `Health Insurance Amount claimed in table at sl.no. ${sl} should be more than 0 in schedule 80D`,
  premiumEmpty: (sl: string) => `Amount of premium is mandatory in schedule 80D at sl.no.${sl}`,
  // Donations.
  doneeSelf: 'Donee PAN cannot be same as assessee PAN or verification PAN',
  doneeArn: 'Donation to same donee cannot be entered more than once, kindly enter gross amount of donation or enter different ARN, if applicable."',
  doneeType: 'Same PAN cannot be entered for different donation type',
  doneeCash: 'Same PAN cannot be entered for "Donation in cash',
  donationNone: 'Enter the amount of donation either in field "Donation in cash" or "Donation in other mode"',
  ifscBank: 'Please enter a valid IFSC in Bank Details.',
  ggaDoneeTwice: 'Please enter aggregate amount of donation made in cash to same Donee once',
  partySelf: 'PAN of the political party cannot be same as assessee PAN or verification PAN.',
} as const;

/** The 80D premium tables and their serial numbers on the form. */
export const PREMIUM_TABLES: ReadonlyArray<readonly [string, string]> = ITEM_PREMIUM_TABLES.map((t) => [t.rows, t.serial] as const);

const LOAN_SECTIONS = [
  ['80E', T.eLoanDate, T.eLoan, T.eInterest],
  ['80EE', T.eeLoanDate, T.eeLoan, T.eeInterest],
  ['80EEA', T.eeaLoanDate, T.eeaLoan, T.eeaInterest],
  ['80EEB', T.eebLoanDate, T.eebLoan, T.eebInterest],
] as const;

const loanTable = (s: string) => `${VIA}Sec${s}.Schedule${s}.Schedule${s}Dtls.`;

/** Field key -> its check texts (errors `v`, warnings `w`, own basic texts `b`). */
export const CHECK_MESSAGES: Record<string, FieldMessagesSpec> = {
  [SAL + 'AllwncExemptUs10Dtls.SalOthAmount']: {
    v: [T.a1010, T.a1010Gov, T.a1010Bi, T.a1010Bii, T.a1010C, T.a1014ii115, T.a1013A, T.a1010AASalary, T.a1010AACap, T.a105, T.a1010A,
      T.a1014i, T.a1014ii, T.a1017, T.a1010CC, T.hraFill],
    w: [T.a1010AACapWarn],
  },
  [SAL + 'AllwncExemptUs10Dtls.SalNatureDesc']: { v: [T.hraAnd80GG] },
  [SAL + 'TotalAllwncExemptUs10']: { v: [T.allowancesTotal] },
  [SAL + 'Salary']: { w: [T.salaryLess] },
  [SAL + 'PerquisitesValue']: { w: [T.perquisitesLess] },
  [SAL + 'ProfitsInSalary']: { w: [T.salaryLess] },
  [SAL + 'DeductionUs16ia']: { w: [T.sdMore] },
  [SAL + 'EntertainmentAlw16ii']: { w: [T.entMore] },
  [SAL + 'ProfessionalTaxUs16iii']: { b: { 2: T.ptMax }, w: [T.ptMore] },
  [HRA + 'ActlHRARecv']: { v: [T.hraReceived, T.hraSalary] },
  [HRA + 'ActlRentPaid']: { v: [T.hraRent] },
  [HRA + 'BasicSalary']: { v: [T.hraBasic] },
  [HRA + 'DtlsSalUsSec171']: { v: [T.hraSalary] },
  [HP + 'Rentdetails.ScheduleUs24B.TotalInterestUs24B']: { v: [T.hpNewSelf, T.hpSelfCap, T.hpNoRent] },
  [HP + 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.InterestUs24B']: { v: [T.hpNewSelf, T.hpSelfCap, T.hpNoRent] },
  [HP + 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.DateofLoan']: { v: [T.hpLoanDate] },
  [HP + 'AsseseeShareProperty']: { v: [T.hpShares] },
  [HP + 'PropCoOwnedFlg']: { v: [T.hpCoOwner] },
  [HP + 'IfLetOut']: { v: [T.hpTenant] },
  [HP + 'PropertyOwner']: { v: [T.hpOtherOwner] },
  [HP + 'AddressDetailWithZipCode.CountryCode']: { v: [T.hpIndiaForeign, T.hpForeignIndian] },
  [OS + 'OthSrcNatureDesc']: { v: [T.osRepeated] },
  [OS + 'DividendInc.DateRange.Upto15Of6']: { w: [T.osDividend] },
  [EI + 'OthAmount']: { v: [T.eiAgri, T.eiZero, T.ei1026], w: [T.ei1026, T.ei1026AAA] },
  [EI + 'SubCategory']: {
    v: [T.ei1032New, T.eiCircular, T.eiReceipt, T.eiNotification],
    w: [T.eiPick1032, T.eiPick1026, T.eiPick1026AAA, T.eiPick1012A, T.eiPick1012AA, T.eiPick1012B],
  },
  [G + 'LTCG112A.LongCap112A']: { b: { 2: T.cap112A }, v: [T.cap112A] },
  [G + 'LTCG112A.TotCstAcqisn']: { v: [T.cap112A], w: [T.loss112A] },
  [G + 'Group.GrossTotIncome']: { v: [T.gtiUpdated] },

  [VIA + 'Sec80DD.Schedule80DD.DependentPan']: { v: [T.dependentPan] },
  [VIA + 'Sec80DD.Schedule80DD.DependentAadhaar']: { v: [T.dependentAadhaar] },
  [VIA + 'Sec80DD.Schedule80DD.Form10IAAckNum']: { v: [T.ack10IASame, T.ack10IAType] },
  [VIA + 'Sec80U.Schedule80U.Form10IAAckNum']: { v: [T.ack10IASame, T.ack10IAType] },
  [VIA + 'Sec80DDB.NameOfSpecDisease80DDB']: { v: [T.ddbDetails] },
  [VIA + 'Sec80GG.UsrSection80GG']: { w: [T.ggHra] },
  [VIA + 'Sec80GG.Form10BAAckNum']: { v: [T.gg10BA] },
  ...Object.fromEntries(
    LOAN_SECTIONS.flatMap(([s, date, loan, interest]) => [
      [loanTable(s) + 'DateofLoan', { v: [date] }],
      [loanTable(s) + 'TotalLoanAmt', { v: s === '80EE' ? [loan, T.eeLoanCap] : [loan] }],
      [loanTable(s) + 'InterestPaid', { v: [interest] }],
    ]),
  ),
  [VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal']: { v: [T.stampCap, T.stampNoLoan] },
  [VIA + 'Sec80EE.Schedule80EE.TotalInterestPaid']: { v: [T.ee24bSame, T.ee24b] },
  [VIA + 'Sec80EEA.Schedule80EEA.TotalInterestPaid']: { v: [T.eea24bSame, T.eea24b] },
  ...Object.fromEntries(PREMIUM_TABLES.map(([t, sl]) => [t + '.HealthInsAmt', { b: { 0: T.premiumEmpty(sl) }, v: [T.premium(sl)] }])),

  [G80 + 'DoneePAN']: { v: [T.doneeSelf, T.doneeArn, T.doneeType] },
  [G80 + 'GrpAmt.DonationAmtCash']: { v: [T.doneeCash] },
  [G80 + 'GrpAmt.DonationAmt']: { v: [T.donationNone] },
  [G80 + 'GrpAmt.IFSCCode']: { v: [T.ifscBank] },
  [GGA + 'DoneePAN']: { v: [T.doneeSelf, T.ggaDoneeTwice] },
  [GGA + 'Grp2.DonationAmtCash']: { v: [T.donationNone] },
  [GGA + 'Grp2.DonationAmtOtherMode']: { v: [T.donationNone] },
  [GGC + 'PoliticalPartyPAN']: { v: [T.partySelf] },
};

/** Own texts first, then the check texts (numbered after them). */
export function withCheckMessages(section: string, own: Record<string, FieldMessagesSpec>): Record<string, FieldMessagesSpec> {
  const out: Record<string, FieldMessagesSpec> = { ...own };
  for (const [key, m] of Object.entries(CHECK_MESSAGES)) {
    if (!key.startsWith(section + '.')) continue;
    const rel = key.slice(section.length + 1);
    const o = out[rel] ?? {};
    out[rel] = {
      b: { ...(o.b ?? {}), ...(m.b ?? {}) },
      v: [...(o.v ?? []), ...(m.v ?? []).filter((t) => !(o.v ?? []).includes(t))],
      w: [...(o.w ?? []), ...(m.w ?? []).filter((t) => !(o.w ?? []).includes(t))],
    };
  }
  return out;
}
