// Message texts of the tax-credit schedules (TDS1, TDS2, TDS3, TCS, IT), the
// verification and the preparer; the message table takes them from
// TAXES_PAID_MESSAGES.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

import { IT, TCS, TDS1, TDS2, TDS3 } from 'orvane-shared/lib/form-kit/tax-credit-rules';

export { IT, TCS, TDS1, TDS2, TDS3 };

const broughtFwd = (what: string, sch: string) =>
  `Unclaimed TDS brought forward and ${what} details of TDS Deducted in the hands of any other person as per rule 37BA(2) should be provided in different rows in ${sch}`;

export const TT = {
  salaryWarn: 'Amount of Gross Salary and exempt incomes which are part of salary declared is less than the amount of Gross Salary declared in Schedule TDS 1',
  salarySave: 'Amount of gross salary disclosed in Schedule Salary is less than Salary reported in Schedule TDS1',
  tdsAboveSalary: 'Total tax deducted cannot be more than Income chargeable under Salaries in Schedule TDS-1',
  employerTan: 'Please enter TAN of employer as per TAN mentioned in details of Salary',
  salarySection: 'TDS relating to salaries is required to be claimed in Schedule TDS 1.',
  notInItr2:
    'The income on which TDS under this section has been deducted is not expected to be reported in ITR 2. Kindly ensure that the return being filed in ITR 2 is not defective.',
  bfTds2: broughtFwd('TDS', 'Sch TDS 2'),
  bfIncome2: broughtFwd('Income', 'Sch TDS 2'),
  bfTds3: broughtFwd('TDS', 'Sch TDS 3'),
  bfIncome3: broughtFwd('Income', 'Sch TDS 3'),
  otherPan: 'Other person PAN cannot be same as assessee PAN',
  buyerPan: "Pan of buyer and pan of the other person can't be same.",
  headWithoutClaim: 'Claimed in own hands [Col (9)] shall be more than 0 when head of income is provided',
  grossWithoutClaim: 'Claimed in own hands [Col (9)] shall be more than 0 when Gross Amount is provided',
  col9Tds2:
    "In Schedule TDS Other than Salary and TDS as per Form 16C, In Col No.9 'Claimed in own hands' amount entered is more than sum of amount filled in col.no 6 'TDS b/f' plus Col no. 7 'TDS Deducted' plus Col no. 8 'TDS deducted in the hands of spouse or other person'.",
  col9Tds3:
    "In Schedule TDS Other than Salary and TDS as per Form 16C, In Col No.9 'Claimed in own hands' amount entered is more than  sum of  amount filled in col.no 6 'TDS b/f' plus Col no. 7 'TDS Deducted' plus Col no. 8 'TDS deducted in the hands of spouse or other person'",
  tcsClaim: 'Amount in field Col 7(i) cannot be more than Col 5 or Col 6(i)/Col 6(ii) as the case may be',
  depositEarly: 'Date of deposit cannot be prior to 01/04/2025 in Schedule IT',
  deposit8A:
    'If filing section is selected as 139(8A), then date of deposit cant be after 31.12.2026 in schedule IT. Please disclose payments u/s 140B in schedule IT-1',
  depositLate: 'Date of Deposit cannot be more than System Date',
  capacityRep: "Please select ''Representative'' if return is filed by Representative",
  capacitySelf: "Please select ''Self'' or ''Authorised Signatory'' as applicable as capacity",
  capacityHuf: "Please select ''Karta'' or ''Authorised signatory'' as applicable as capacity",
  verPan: 'Enter 10 digit valid Pan in Schedule Verification',
  place: 'Place cannot exceed 50 characters in Verification',
} as const;

const D = 'TaxDeductCreditDtls.';

export const TAXES_PAID_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${TDS1}.IncChrgSal`]: { w: [TT.salaryWarn] },
  [TDS1]: { v: [TT.salarySave] },
  [`${TDS1}.TotalTDSSal`]: { v: [TT.tdsAboveSalary] },
  [`${TDS1}.EmployerOrDeductorOrCollectDetl.TAN`]: { w: [TT.employerTan] },
  ...Object.fromEntries(
    [[TDS2, TT.bfTds2, TT.bfIncome2, TT.col9Tds2], [TDS3, TT.bfTds3, TT.bfIncome3, TT.col9Tds3]].flatMap(([t, bfTds, bfInc, col9]) => [
      [`${t}.TDSSection`, { v: [TT.salarySection], w: [TT.notInItr2] }],
      [`${t}.${D}TaxDeductedTDS`, { v: [bfTds] }],
      [`${t}.${D}TaxDeductedIncome`, { v: [bfInc] }],
      [`${t}.PANofOtherPerson`, { v: [TT.otherPan] }],
      [`${t}.HeadOfIncome`, { v: [TT.headWithoutClaim] }],
      [`${t}.GrossAmount`, { v: [TT.grossWithoutClaim] }],
      [`${t}.${D}TaxClaimedOwnHands`, { v: [col9] }],
    ]),
  ),
  [`${TDS3}.PANOfBuyerTenant`]: { v: [TT.buyerPan] },
  [`${TCS}.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`]: { v: [TT.tcsClaim] },
  [`${TCS}.PANOfSpouseOrOthrPrsn`]: { v: [TT.otherPan] },
  [`${TCS}.TCSClaimedThisYearDtls.PANOfSpouseOrOthrPrsn`]: { v: [TT.otherPan] },
  [`${IT}.DateDep`]: { v: [TT.depositEarly, TT.deposit8A, TT.depositLate] },
  'Verification.Capacity': { v: [TT.capacityRep, TT.capacitySelf, TT.capacityHuf] },
  'Verification.Declaration.AssesseeVerPAN': { v: [TT.verPan] },
  'Verification.Place': { v: [TT.place] },
};
