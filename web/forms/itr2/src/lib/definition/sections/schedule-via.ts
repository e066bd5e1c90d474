// ScheduleVIA: chapter VI-A deductions claimed and allowed.
export const TABLE_ScheduleVIA = `
ScheduleVIA |  | o |  |  |  |  | schedulevia | Schedule VI-A
  DeductUndChapVIA |  | o |  |  |  |  |  | System Calculated
    AnyOthSec80CCH |  | i | amt |  |  |  |  | 80CCH - Contribution to the Agnipath Scheme
    Section80C |  | i | amt |  |  |  |  | 80C - Life insurance premia, PF, PPF etc.
    Section80CCC |  | i | amt |  |  |  |  | 80CCC - Contribution to pension funds
    Section80CCD1B |  | i | amt |  |  |  |  | 80CCD(1B) - Contribution to the National Pension Scheme
    Section80CCDEmployeeOrSE |  | i | amt |  |  |  |  | 80CCD(1) - Contribution to pension scheme of Central Government
    Section80CCDEmployer |  | i | amt |  |  |  |  | 80CCD(2) - Contribution by the employer to the pension scheme
    Section80D |  | i | amt |  |  |  |  | 80D - Health insurance premium
    Section80DD |  | i | amt |  |  |  |  | 80DD - Maintenance of a dependent with disability
    Section80DDB |  | i | amt |  |  |  |  | 80DDB - Medical treatment of specified diseases
    Section80E |  | i | amt |  |  |  |  | 80E - Interest on loan for higher education
    Section80EE |  | i | amt |  |  |  |  | 80EE - Interest on loan for a residential house
    Section80EEA |  | i | amt |  |  |  |  | 80EEA - Interest on loan for certain house property
    Section80EEB |  | i | amt |  |  |  |  | 80EEB - Interest on loan for an electric vehicle
    Section80G |  | i | amt |  |  |  |  | 80G - Donations to certain funds and charitable institutions
    Section80GG |  | i | amt |  |  |  |  | 80GG - Rent paid
    Section80GGA |  | i | amt |  |  |  |  | 80GGA - Donations for scientific research or rural development
    Section80GGC |  | i | amt |  |  |  |  | 80GGC - Contribution to political parties
    Section80QQB |  | i | amt |  |  |  |  | 80QQB - Royalty income of authors
    Section80RRB |  | i | amt |  |  |  |  | 80RRB - Royalty on patents
    Section80TTA |  | i | amt |  |  |  |  | 80TTA - Interest on savings account
    Section80TTB |  | i | amt |  |  |  |  | 80TTB - Interest on deposits (senior citizens)
    Section80U |  | i | amt |  |  |  |  | 80U - Person with disability
    TotalChapVIADeductions |  | i | amt |  |  |  |  | Total deductions under Chapter VI-A
  UsrDeductUndChapVIA |  | o |  |  |  |  |  | Amounts
    AnyOthSec80CCH |  | i | amt |  |  |  |  | 80CCH - Contribution to the Agnipath Scheme
    Section80C |  | i | amt |  |  |  |  | 80C - Life insurance premia, PF, PPF etc.
    Section80CCC |  | i | amt |  |  |  |  | 80CCC - Contribution to pension funds
    Section80CCD1B |  | i | amt |  |  |  |  | 80CCD(1B) - Contribution to the National Pension Scheme
    Section80CCDEmployeeOrSE |  | i | amt |  |  |  |  | 80CCD(1) - Contribution to pension scheme of Central Government
    Section80CCDEmployer |  | i | amt |  |  |  |  | 80CCD(2) - Contribution by the employer to the pension scheme
    Section80D |  | i | amt |  |  |  |  | 80D - Health insurance premium
    Section80DD |  | i | amt |  |  |  |  | 80DD - Maintenance of a dependent with disability
    Section80DDB |  | i | amt |  |  |  |  | 80DDB - Medical treatment of specified diseases
    Section80E |  | i | amt |  |  |  |  | 80E - Interest on loan for higher education
    Section80EE |  | i | amt |  |  |  |  | 80EE - Interest on loan for a residential house
    Section80EEA |  | i | amt |  |  |  |  | 80EEA - Interest on loan for certain house property
    Section80EEB |  | i | amt |  |  |  |  | 80EEB - Interest on loan for an electric vehicle
    Section80G |  | i | amt |  |  |  |  | 80G - Donations to certain funds and charitable institutions
    Section80GG |  | i | amt |  |  |  |  | 80GG - Rent paid
    Section80GGA |  | i | amt |  |  |  |  | 80GGA - Donations for scientific research or rural development
    Section80GGC |  | i | amt |  |  |  |  | 80GGC - Contribution to political parties
    Section80QQB |  | i | amt |  |  |  |  | 80QQB - Royalty income of authors
    Section80RRB |  | i | amt |  |  |  |  | 80RRB - Royalty on patents
    Section80TTA |  | i | amt |  |  |  |  | 80TTA - Interest on savings account
    Section80TTB |  | i | amt |  |  |  |  | 80TTB - Interest on deposits (senior citizens)
    Section80U |  | i | amt |  |  |  |  | 80U - Person with disability
    TotalChapVIADeductions |  | i | amt |  |  |  |  | Total deductions under Chapter VI-A
    Form10BAAckNum |  | s |  | @ACK15 |  |  |  | Acknowledgement number of Form 10BA
    Form10CCDAckNum |  | s |  | @ACK15 |  |  |  | Acknowledgement number of Form 10CCD
    Form10CCEAckNum |  | s |  | @ACK15 |  |  |  | Acknowledgement number of Form 10CCE
    NameOfSpecDisease80DDB |  | s |  |  | @NAME_OF_SPEC_DISEASE80_DDB |  |  | Name of the specified disease
    Section80DDBUsrType |  | s |  |  | @SECTION80_DDBUSR_TYPE |  |  | 80DDB: the person for whom the expenditure is incurred
    PRANDtls |  | a |  |  |  |  | schedulevia-usrdeductundchapvia-prandtls | PRAN details
      PRANNum |  | s |  | @PRAN |  |  |  | PRAN
    PensionContribution80CCC |  | a |  |  |  |  | schedulevia-usrdeductundchapvia-pensioncontribution80ccc | 80CCC - Payment in respect Pension Fund
      Amount |  | i | amt |  |  |  |  | Amount
      NameofIdentifier |  | s |  | @TEXT |  |  |  | Identifier No.
      TypeofIdentifier |  | s |  |  | @TYPEOF_IDENTIFIER |  |  | Type of Identifier
  ScheduleVIA.ScheduleVIA_Gr7 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr7 | Deduction u/s 80C
  ScheduleVIA.ScheduleVIA_Gr13 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr13 | Deduction u/s 80CCC
  ScheduleVIA.ScheduleVIA_Gr19 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr19 | Deduction u/s 80CCD(1)
  ScheduleVIA.ScheduleVIA_Gr25 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr25 | Deduction u/s 80CCD(1B)
  ScheduleVIA.ScheduleVIA_Gr31 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr31 | Deduction u/s 80CCD(2)
  ScheduleVIA.ScheduleVIA_Gr37 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr37 | Deduction u/s 80D
  ScheduleVIA.ScheduleVIA_Gr43 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr43 | Deduction u/s 80DD
  ScheduleVIA.ScheduleVIA_Gr51 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr51 | Deduction u/s 80DDB
  ScheduleVIA.ScheduleVIA_Gr59 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr59 | Deduction u/s 80E
  ScheduleVIA.ScheduleVIA_Gr65 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr65 | Deduction u/s 80EE
  ScheduleVIA.ScheduleVIA_Gr71 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr71 | Deduction u/s 80EEA
  ScheduleVIA.ScheduleVIA_Gr77 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr77 | Deduction u/s 80EEB
  ScheduleVIA.ScheduleVIA_Gr83 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr83 | Deduction u/s 80G
  ScheduleVIA.ScheduleVIA_Gr89 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr89 | Deduction u/s 80GG
  ScheduleVIA.ScheduleVIA_Gr95 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr95 | Deduction u/s 80GGA
  ScheduleVIA.ScheduleVIA_Gr101 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr101 | Deduction u/s 80GGC
  ScheduleVIA.ScheduleVIA_Gr109 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr109 | Deduction u/s 80QQB
  ScheduleVIA.ScheduleVIA_Gr115 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr115 | Deduction u/s 80RRB
  ScheduleVIA.ScheduleVIA_Gr121 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr121 | Deduction u/s 80TTA
  ScheduleVIA.ScheduleVIA_Gr127 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr127 | Deduction u/s 80TTB
  ScheduleVIA.ScheduleVIA_Gr133 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr133 | Deduction u/s 80U
  ScheduleVIA.ScheduleVIA_Gr141 | GROUP | o |  |  |  |  | schedulevia-schedulevia_gr141 | Deduction u/s 80CCH
`;
