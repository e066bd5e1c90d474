// ScheduleVIA: the deductions under Chapter VI-A, as claimed and as allowed, with
// one group per section on the page under the group of its part (the groups write
// nothing to the return). Each section's fields carry its name, as the group's line words it.
import { withSectionNames } from '../../rules/chapter-via/section-labels';

export const TABLE_ScheduleVIA = withSectionNames(`
ScheduleVIA |  | o |  |  |  |  | schedulevia | Schedule VI-A - Deductions under Chapter VI-A
  UsrDeductUndChapVIA |  | o |  |  |  |  |  | Amounts
    Section80C |  | i | amt |  |  |  |  | Amount of Investment
    Section80CCC |  | i | amt |  |  |  |  | Amount of Investment
    PensionContribution80CCC |  | a |  |  |  |  | schedulevia-usrdeductundchapvia-pensioncontribution80ccc | 80CCC - Payment in respect Pension Fund
      TypeofIdentifier |  | s! | 1..125 | @VIA_IDENTIFIER_TEXT | PRAN=PRAN;OTHPRAN=Other than PRAN |  |  | Type of Identifier
      NameofIdentifier |  | s! | 1..125 | @VIA_IDENTIFIER_TEXT |  |  |  | Identifier No.
      Amount |  | i! | amt |  |  |  |  | Amount
    Section80CCDEmployeeOrSE |  | i | amt |  |  |  |  | Amount of Investment
    Section80CCD1B |  | i | amt |  |  |  |  | Amount of Investment
    PRANDtls |  | a |  |  |  |  | schedulevia-usrdeductundchapvia-prandtls | PRAN details
      PRANNum |  | s | 0..12 | @VIA_PRAN |  |  |  | PRAN
    Section80CCDEmployer |  | i | amt |  |  |  |  | Amount of Investment
    Section80D |  | i | amt |  |  |  |  | Amount of Investment
    Section80DD |  | i | amt |  |  |  |  | Amount
    Section80DDB |  | i! | amt |  |  |  |  | Amount
    Section80DDBUsrType |  | s |  |  | @VIA_DDB_TYPE |  |  | Nature of the person suffering from the specified disease
    NameOfSpecDisease80DDB |  | s |  |  | @VIA_DDB_DISEASE |  |  | Name of the specified disease
    Section80E |  | i | amt |  |  |  |  | Amount
    Section80EE |  | i | amt |  |  |  |  | Amount
    Section80EEA |  | i | amt |  |  |  |  | Amount
    Section80EEB |  | i | amt |  |  |  |  | Amount
    Section80G |  | i | amt |  |  |  |  | Amount
    Section80GG |  | i | amt |  |  |  |  | Amount
    Form10BAAckNum |  | s | 0..15 | @VIA_ACK15 |  |  |  | Acknowledgement number of Form 10BA
    Section80GGA |  | i | amt |  |  |  |  | Amount
    Section80GGC |  | i | amt |  |  |  |  | Amount
    Section80IA |  | i | amt |  |  |  |  | Amount
    Section80IAB |  | i | amt |  |  |  |  | Amount
    Section80IB |  | i | amt |  |  |  |  | Amount
    Section80IBA |  | i | amt |  |  |  |  | Amount
    Section80IC |  | i | amt |  |  |  |  | Amount
    Section80JJA |  | i | amt |  |  |  |  | Amount
    Section80JJAA |  | i | amt |  |  |  |  | Amount
    Section80QQB |  | i | amt |  |  |  |  | Amount
    Form10CCDAckNum |  | s | 0..15 | @VIA_ACK15 |  |  |  | Acknowledgement number of Form 10CCD
    Section80RRB |  | i | amt |  |  |  |  | Amount
    Form10CCEAckNum |  | s | 0..15 | @VIA_ACK15 |  |  |  | Acknowledgement number of Form 10CCE
    Section80TTA |  | i | amt |  |  |  |  | Amount
    Section80TTB |  | i | amt |  |  |  |  | Amount
    Section80U |  | i | amt |  |  |  |  | Amount
    AnyOthSec80CCH |  | i | amt |  |  |  |  | Amount
    TotPartBchapterVIA |  | i | amt |  |  |  |  | 1. Total Deduction under Part B (total of a to o(i))
    TotPartCchapterVIA |  | i | amt |  |  |  |  | 2. Total Deduction under Part C (total of p to x)
    TotPartCAandDchapterVIA |  | i | amt |  |  |  |  | 3. Total Deduction under Part CA and D (total of  I,ii and iii)
    TotalChapVIADeductions |  | i | amt |  |  |  |  | Total deductions under Chapter VI-A (1 + 2 + 3)
  DeductUndChapVIA |  | o |  |  |  |  |  | System Calculated
    Section80C |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80CCC |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80CCDEmployeeOrSE |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80CCD1B |  | i | 0..50000 |  |  |  |  | Amount eligible for deduction
    Section80CCDEmployer |  | i | amt | ^[0-9]+$ |  |  |  | Amount eligible for deduction
    Section80D |  | i | 0..100000 |  |  |  |  | Amount eligible for deduction
    Section80DD |  | i | 0..125000 |  |  |  |  | Amount eligible for deduction
    Section80DDB |  | i | 0..100000 |  |  |  |  | Amount eligible for deduction
    Section80E |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80EE |  | i | 0..50000 |  |  |  |  | Amount eligible for deduction
    Section80EEA |  | i | 0..150000 |  |  |  |  | Amount eligible for deduction
    Section80EEB |  | i | 0..150000 |  |  |  |  | Amount eligible for deduction
    Section80G |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80GG |  | i | 0..60000 |  |  |  |  | Amount eligible for deduction
    Section80GGA |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80GGC |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80IA |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80IAB |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80IB |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80IBA |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80IC |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80JJA |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80JJAA |  | i | amt |  |  |  |  | Amount eligible for deduction
    Section80QQB |  | i | 0..300000 |  |  |  |  | Amount eligible for deduction
    Section80RRB |  | i | 0..300000 |  |  |  |  | Amount eligible for deduction
    Section80TTA |  | i | 0..10000 |  |  |  |  | Amount eligible for deduction
    Section80TTB |  | i | 0..50000 |  |  |  |  | Amount eligible for deduction
    Section80U |  | i | 0..125000 |  |  |  |  | Amount eligible for deduction
    AnyOthSec80CCH |  | i | 0..288000 |  |  |  |  | Amount eligible for deduction
    TotPartBchapterVIA |  | i | amt |  |  |  |  | 1. Total Deduction under Part B (total of a to o(i))
    TotPartCchapterVIA |  | i | amt |  |  |  |  | 2. Total Deduction under Part C (total of p to x)
    TotPartCAandDchapterVIA |  | i | amt |  |  |  |  | 3. Total Deduction under Part CA and D (total of  I,ii and iii)
    TotalChapVIADeductions |  | i | amt |  |  |  |  | Total deductions under Chapter VI-A (1 + 2 + 3)
  ScheduleVIA.ScheduleVIA_Gr5 | GROUP | o |  |  |  |  |  | Part B - Deductions in respect of certain payments
    ScheduleVIA.ScheduleVIA_Gr7 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr7 | 80C - Life insurance premia, deferred annuity, contributions to provident fund, subscription to certain equity shares or debentures, etc.
    ScheduleVIA.ScheduleVIA_Gr13 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr13 | 80CCC - Payment in respect Pension Fund
    ScheduleVIA.ScheduleVIA_Gr19 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr19 | 80CCD(1) - Contribution to pension scheme of Central Government
    ScheduleVIA.ScheduleVIA_Gr25 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr25 | 80CCD(1B) - Contribution to pension scheme of Central Government
    ScheduleVIA.ScheduleVIA_Gr918 | GROUP | o |  |  |  |  |  | PRAN
    ScheduleVIA.ScheduleVIA_Gr31 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr31 | 80CCD(2) - Contribution to pension scheme of Central Government by employer
    ScheduleVIA.ScheduleVIA_Gr37 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr37 | 80D - Deduction in respect of health insurance premia
    ScheduleVIA.ScheduleVIA_Gr43 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr43 | 80DD - Maintenance including medical treatment of a dependent who is a person with disability
    ScheduleVIA.ScheduleVIA_Gr51 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr51 | 80DDB - Medical treatment of specified disease
    ScheduleVIA.ScheduleVIA_Gr59 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr59 | 80E - Interest on loan taken for higher education
    ScheduleVIA.ScheduleVIA_Gr65 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr65 | 80EE - Interest on loan taken for residential house property
    ScheduleVIA.ScheduleVIA_Gr71 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr71 | 80EEA - Deduction in respect of interest on loan taken for certain house property
    ScheduleVIA.ScheduleVIA_Gr77 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr77 | 80EEB - Deduction in respect of purchase of electric vehicle
    ScheduleVIA.ScheduleVIA_Gr83 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr83 | 80G - Donations to certain funds, charitable institutions, etc.
    ScheduleVIA.ScheduleVIA_Gr89 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr89 | 80GG - Rent paid
    ScheduleVIA.ScheduleVIA_Gr95 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr95 | 80GGA - Certain donations for scientific research or rural development
    ScheduleVIA.ScheduleVIA_Gr101 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr101 | 80GGC - Donation to Political party
  ScheduleVIA.ScheduleVIA_Gr109 | GROUP | o |  |  |  |  |  | Part C - Deductions in respect of certain incomes
    ScheduleVIA.ScheduleVIA_Gr111 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr111 | 80-IA - Profits of undertakings engaged in infrastructure development, etc.
    ScheduleVIA.ScheduleVIA_Gr117 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr117 | 80-IAB - Profits of undertakings engaged in development of Special Economic Zone
    ScheduleVIA.ScheduleVIA_Gr123 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr123 | 80-IB - Profits of certain industrial undertakings other than infrastructure development undertakings
    ScheduleVIA.ScheduleVIA_Gr129 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr129 | 80-IBA - Profits of undertakings engaged in housing projects
    ScheduleVIA.ScheduleVIA_Gr135 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr135 | 80-IE - Certain undertakings in North Eastern States
    ScheduleVIA.ScheduleVIA_Gr141 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr141 | 80JJA - Profits from business of collecting and processing of bio-degradable waste
    ScheduleVIA.ScheduleVIA_Gr147 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr147 | 80JJAA - Employment of new employees
    ScheduleVIA.ScheduleVIA_Gr153 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr153 | 80QQB - Royalty income of authors of certain books
    ScheduleVIA.ScheduleVIA_Gr159 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr159 | 80RRB - Royalty on patents
  ScheduleVIA.ScheduleVIA_Gr167 | GROUP | o |  |  |  |  |  | Part CA and D - Other deductions
    ScheduleVIA.ScheduleVIA_Gr169 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr169 | 80TTA - Interest on saving bank accounts
    ScheduleVIA.ScheduleVIA_Gr175 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr175 | 80TTB - Interest on deposits in case of senior citizens
    ScheduleVIA.ScheduleVIA_Gr181 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr181 | 80U - In case of a person with disability
    ScheduleVIA.ScheduleVIA_Gr189 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr189 | 80CCH - Contribution to Agnipath Scheme
`);
