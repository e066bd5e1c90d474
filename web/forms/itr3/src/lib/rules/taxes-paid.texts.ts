// Message texts of the tax-credit schedules (TDS1, TDS2, TDS3, TCS, IT, TPSA),
// the verification and the preparer, as the ITR-3 screens show them. The
// rules find their texts in the field table, which takes them from here.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { IT, TCS, TDS1, TDS2, TDS3 } from 'orvane-shared/lib/form-kit/tax-credit-rules';

export const TPSA = 'ScheduleTPSA.DtlsTaxesPaid';
const D = 'TaxDeductCreditDtls.';

const broughtFwd = (what: string, sch: string) =>
  `Unclaimed TDS brought forward and ${what} details of TDS Deducted in the hands of any other person as per rule 37BA(2) should be provided in different rows in ${sch}`;
const col9 = (gap: string, end: string) =>
  `In Schedule TDS Other than Salary and TDS as per Form 16C, In Col No. 9 'Claimed in own hands' amount entered is more than${gap}sum of${gap}amount filled in col. no 6 'TDS b/f' plus Col no. 7 'TDS Deducted' plus Col no. 8 'TDS deducted in the hands of spouse or other person'${end}`;

export const TT = {
  salaryWarn: 'Amount of Gross Salary and exempt incomes which are part of salary declared is less than the amount of Gross Salary declared in Schedule TDS 1',
  tdsAboveSalary: 'Total tax deducted cannot be more than Income chargeable under Salaries in Schedule TDS1',
  employerTan: 'Please enter TAN of employer as per TAN mentioned in details of Salary',
  otherPan: 'Other person PAN cannot be same as assessee PAN',
  buyerPan: "Pan of buyer and pan of the other person can't be same.",
  tcsClaim: 'Amount in field Col 7(i) cannot be more than Col 5 or Col 6(i)/Col 6(ii) as the case may be',
  tcsBroughtFwd: 'If an entry is made in column 4, column 5 should be greater than zero.',
  depositEarly: 'Date of deposit cannot be prior to  01/04/2025 in Schedule IT',
  deposit8A:
    'If filing section is selected as 139(8A), then date of deposit cant be after 31.12.2027 in schedule IT. Please disclose payments u/s 140B in schedule IT-1',
  depositLate: 'Date of Deposit can not be beyond system date',
  tpsaDepositEarly: 'Date of deposit cannot be prior to 01-04-2025 in Schedule TPSA.',
  bfTds2: broughtFwd('TDS', 'Sch TDS 2'),
  bfIncome2: broughtFwd('Income', 'Sch TDS 2'),
  bfTds3: broughtFwd('TDS', 'Sch TDS 3'),
  bfIncome3: broughtFwd('Income', 'Sch TDS 3'),
  col9Tds2: col9(' ', '.'),
  col9Tds3: col9('  ', ''),
  capacityRep: "Please select 'Representative' if return is filed by Representative.",
  capacitySelf: "Please select 'Self' or 'Authorised Signatory' as applicable as capacity",
  capacityHuf: "Please select 'Karta' or 'Authorised signatory' as applicable as capacity",
  verPan: 'Enter 10 digit valid Pan in Schedule Verification',
} as const;

const basic = (b0: string, b3?: string, b2?: string): FieldMessagesSpec => ({ b: { 0: b0, ...(b3 ? { 3: b3 } : {}), ...(b2 ? { 2: b2 } : {}) } });
const tan = (sch: string) => `'Invalid TAN. TAN format should be First 4 alphabets, then 5 digits, then alphabet' in ${sch}.`;
const panFormat = (sch: string) => `Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in schedule ${sch}.`;

export const TAXES_PAID_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${TDS1}.EmployerOrDeductorOrCollectDetl.TAN`]: {
    ...basic('Please enter the TAN of Employer', 'Invalid TAN. TAN format should be First 4 alphabets, then 5 digits, then alphabet in schedule TDS1'),
    w: [TT.employerTan],
  },
  [`${TDS1}.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName`]: basic(
    'Please enter name of employer in schedule TDS1', undefined, 'Name of Deduct or cannot be more than 125 characters in Schedule TDS-1'),
  [`${TDS1}.IncChrgSal`]: { ...basic('Please enter the Income chargeable under Salaries in Schedule TDS1'), w: [TT.salaryWarn] },
  [`${TDS1}.TotalTDSSal`]: { ...basic('Please enter the Total Tax Deducted in Schedule TDS-1'), v: [TT.tdsAboveSalary] },
  ...Object.fromEntries(
    ([[TDS2, 'TDS2', TT.bfTds2, TT.bfIncome2, TT.col9Tds2], [TDS3, 'TDS3', TT.bfTds3, TT.bfIncome3, TT.col9Tds3]] as const).flatMap(([t, sch, bfTds, bfInc, c9]) => [
      [`${t}.TDSCreditName`, basic(`Please select the drop down for the field TDS credit  relating to Self/Other Person in Schedule ${sch.replace('TDS', 'TDS ')}`)],
      [`${t}.PANofOtherPerson`, { ...basic('Please enter the PAN of Other Person in schedule TCS', panFormat(sch)), v: [TT.otherPan] }],
      [`${t}.AadhaarOfOtherPerson`, basic('', 'Invalid Aadhaar No.')],
      [`${t}.TDSSection`, basic('Please select the Section under which TDS is deducted')],
      [`${t}.DeductedYr`, basic(`Please select Year of tax deduction from drop-down in schedule ${sch}`)],
      [`${t}.BroughtFwdTDSAmt`, basic(`Please enter the Amount of TDS brought forwarded in schedule ${sch}`)],
      [`${t}.${D}TaxDeductedOwnHands`, basic(`Please enter Tax deducted in own hands in schedule ${sch}`)],
      [`${t}.${D}TaxDeductedIncome`, { ...basic(`Income is mandatory in schedule ${sch}`), v: [bfInc] }],
      [`${t}.${D}TaxDeductedTDS`, { ...basic(`TDS is mandatory in schedule ${sch}`), v: [bfTds] }],
      [`${t}.${D}TaxClaimedOwnHands`, { ...basic('Please enter Tax deducted in own hands'), v: [c9] }],
      [`${t}.${D}TaxClaimedSpouseOthPrsnPAN`, basic(sch === 'TDS2' ? 'PAN is mandatory in schedule TDS2' : 'PAN/ Aadhaar is mandatory in schedule TDS2')],
      [`${t}.GrossAmount`, basic(`Please enter the amount in 'Gross Amount' field in schedule ${sch}.`)],
      [`${t}.HeadOfIncome`, basic(`Please select the drop down of head of income for which corresponding income offered in schedule ${sch}`)],
    ]),
  ),
  [`${TDS2}.TANOfDeductor`]: basic('Please enter the TAN of Deductor  in Schedule TDS 2.', tan('Schedule TDS 2')),
  [`${TDS2}.${D}TaxClaimedIncome`]: basic('Please enter Income at Claimed in hands of spouse as per section 5A or any other person in schedule TDS2'),
  [`${TDS2}.${D}TaxClaimedTDS`]: basic('Please enter TDS amount at Claimed in spouse as per section 5A or any other person in schedule TDS2'),
  [`${TDS3}.PANOfBuyerTenant`]: { ...basic('PAN is mandatory in schedule TDS3', panFormat('TDS3')), v: [TT.buyerPan] },
  [`${TDS3}.${D}TaxClaimedIncome`]: basic('Please enter Income at Column 10 in schedule TDS3'),
  [`${TDS3}.${D}TaxClaimedTDS`]: basic('Please enter TDS amount at Column 10 in schedule TDS3'),
  [`${TDS3}.${D}SpouseOthPrsnAadhaar`]: basic('', 'Invalid Aadhar. Aadhaar format should be 12 digits in schedule TDS2.'),
  [`${TCS}.TCSCreditOwner`]: basic('Please select the drop down for the field TCS credit  relating to Self/Other Person in Schedule TCS'),
  [`${TCS}.EmployerOrDeductorOrCollectTAN`]: basic(
    'Please enter the TAN of Collector  in Schedule TCS.', "Invalid TAN. TAN format should be First 4 alphabets, then 5 digits, then alphabet' in Schedule TCS"),
  [`${TCS}.PANOfSpouseOrOthrPrsn`]: { ...basic('Please enter the PAN of Other Person in schedule TCS', panFormat('TCS')), v: [TT.otherPan] },
  [`${TCS}.DeductedYr`]: basic('Please select the Financial year in which TCS is collected'),
  [`${TCS}.BroughtFwdTDSAmt`]: { ...basic("Please enter the Amount of TCS brought forwarded'  in Schedule TCS."), v: [TT.tcsBroughtFwd] },
  [`${TCS}.TCSCurrFYDtls.TCSAmtCollOwnHand`]: basic('Please enter TCS collected claimed in own hands'),
  [`${TCS}.TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand`]: basic('Please enter TCS collected in the hands of spouse or any other person'),
  [`${TCS}.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`]: { ...basic('Please enter Tax collected in own hands'), v: [TT.tcsClaim] },
  [`${TCS}.TCSClaimedThisYearDtls.TCSAmtCollOthrHands.TCSAmtCollSpouseOrOthrHand`]: basic('Please enter Tax collected in Claimed in hands of spouse/other person'),
  [`${TCS}.TCSClaimedThisYearDtls.TCSAmtCollOthrHands.PANOfSpouseOrOthrPrsn`]: { v: [TT.otherPan] },
  [`${IT}.BSRCode`]: basic('Please enter the BSR code in Schedule IT', 'Please enter a valid 7 digit BSR Code in Schedule IT'),
  [`${IT}.DateDep`]: { ...basic('Please enter date of deposit in Schedule IT', 'Please enter a valid date in valid format in Schedule IT'), v: [TT.depositEarly, TT.deposit8A, TT.depositLate] },
  [`${IT}.SrlNoOfChaln`]: basic('Please enter serial number of challan in Schedule IT'),
  [`${IT}.Amt`]: basic('Please enter amount in Schedule IT'),
  'ScheduleTPSA.AmtPrimaryAdjUs92CE_2A': basic(
    'please enter amount of primary adjustment on which option u/s 92CE(2A) is exercised & such excess money has not been repatriated within the prescribed time in schedule TPSA'),
  [`${TPSA}.BSRCode`]: basic('Please enter the BSR code in Schedule TPSA', 'Please enter a valid 7 digit BSR Code in Schedule TPSA'),
  [`${TPSA}.DateDep`]: { ...basic('Please enter the date of Deposit in Schedule TPSA', 'Please enter a valid date in valid format in Schedule TPSA.'), v: [TT.tpsaDepositEarly] },
  [`${TPSA}.SrlNoOfChaln`]: basic('Please enter the serial number of Challan in Schedule TPSA'),
  [`${TPSA}.BankBranchName`]: basic('Please enter name of bank and branch'),
  [`${TPSA}.Amount`]: basic('Please enter the amount in Schedule TPSA.'),
  'Verification.Declaration.AssesseeVerName': basic('Please enter the name in verification', undefined, 'Name cannot be more than 125 characters in Schedule Verification'),
  'Verification.Declaration.FatherName': basic('Please enter the name in verification', undefined, 'Name cannot be more than 125 characters in Schedule Verification'),
  'Verification.Declaration.AssesseeVerPAN': {
    ...basic('Please enter the PAN in verification', 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in verification',
      'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in verification'),
    v: [TT.verPan],
  },
  'Verification.Capacity': {
    ...basic('Selection of capacity in verification Part is mandatory. Please select appropriate option from drop down'),
    v: [TT.capacityRep, TT.capacitySelf, TT.capacityHuf],
  },
  'Verification.Date': basic('', 'Please enter the date in DD/MM/YYYY format'),
  'TaxReturnPreparer.IdentificationNoOfTRP': basic("Name of TRP' is entered, this field becomes mandatory"),
  'TaxReturnPreparer.NameOfTRP': basic('', 'Name cannot be more than 125 characters in Schedule Part B TTI at TRP', 'Name cannot be more than 125 characters in Schedule Part B TTI at TRP'),
};
