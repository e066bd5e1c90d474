// ScheduleVIA: chapter VI-A deductions claimed and allowed.
export const TABLE_ScheduleVIA = `
ScheduleVIA |  | o |  |  |  |  | schedulevia | Schedule VI-A
  DeductUndChapVIA |  | o |  |  |  |  |  | Deduct Und Chap VIA
    AnyOthSec80CCH |  | i | amt |  |  |  |  | Any Other Section 80CCH
    Section80C |  | i | amt |  |  |  |  | Section 80C
    Section80CCC |  | i | amt |  |  |  |  | Section 80CCC
    Section80CCD1B |  | i | amt |  |  |  |  | Section 80CCD 1B
    Section80CCDEmployeeOrSE |  | i | amt |  |  |  |  | Section 80CCD Employee Or SE
    Section80CCDEmployer |  | i | amt |  |  |  |  | Section 80CCD Employer
    Section80D |  | i | amt |  |  |  |  | Section 80D
    Section80DD |  | i | amt |  |  |  |  | Section 80DD
    Section80DDB |  | i | amt |  |  |  |  | Section 80DDB
    Section80E |  | i | amt |  |  |  |  | Section 80E
    Section80EE |  | i | amt |  |  |  |  | Section 80EE
    Section80EEA |  | i | amt |  |  |  |  | Section 80EEA
    Section80EEB |  | i | amt |  |  |  |  | Section 80EEB
    Section80G |  | i | amt |  |  |  |  | Section 80G
    Section80GG |  | i | amt |  |  |  |  | Section 80GG
    Section80GGA |  | i | amt |  |  |  |  | Section 80GGA
    Section80GGC |  | i | amt |  |  |  |  | Section 80GGC
    Section80QQB |  | i | amt |  |  |  |  | Section 80QQB
    Section80RRB |  | i | amt |  |  |  |  | Section 80RRB
    Section80TTA |  | i | amt |  |  |  |  | Section 80TTA
    Section80TTB |  | i | amt |  |  |  |  | Section 80TTB
    Section80U |  | i | amt |  |  |  |  | Section 80U
    TotalChapVIADeductions |  | i | amt |  |  |  |  | Total Chap VIA Deductions
  UsrDeductUndChapVIA |  | o |  |  |  |  |  | Usr Deduct Und Chap VIA
    AnyOthSec80CCH |  | i | amt |  |  |  |  | Any Other Section 80CCH
    Section80C |  | i | amt |  |  |  |  | Section 80C
    Section80CCC |  | i | amt |  |  |  |  | Section 80CCC
    Section80CCD1B |  | i | amt |  |  |  |  | Section 80CCD 1B
    Section80CCDEmployeeOrSE |  | i | amt |  |  |  |  | Section 80CCD Employee Or SE
    Section80CCDEmployer |  | i | amt |  |  |  |  | Section 80CCD Employer
    Section80D |  | i | amt |  |  |  |  | Section 80D
    Section80DD |  | i | amt |  |  |  |  | Section 80DD
    Section80DDB |  | i | amt |  |  |  |  | Section 80DDB
    Section80E |  | i | amt |  |  |  |  | Section 80E
    Section80EE |  | i | amt |  |  |  |  | Section 80EE
    Section80EEA |  | i | amt |  |  |  |  | Section 80EEA
    Section80EEB |  | i | amt |  |  |  |  | Section 80EEB
    Section80G |  | i | amt |  |  |  |  | Section 80G
    Section80GG |  | i | amt |  |  |  |  | Section 80GG
    Section80GGA |  | i | amt |  |  |  |  | Section 80GGA
    Section80GGC |  | i | amt |  |  |  |  | Section 80GGC
    Section80QQB |  | i | amt |  |  |  |  | Section 80QQB
    Section80RRB |  | i | amt |  |  |  |  | Section 80RRB
    Section80TTA |  | i | amt |  |  |  |  | Section 80TTA
    Section80TTB |  | i | amt |  |  |  |  | Section 80TTB
    Section80U |  | i | amt |  |  |  |  | Section 80U
    TotalChapVIADeductions |  | i | amt |  |  |  |  | Total Chap VIA Deductions
    Form10BAAckNum |  | s |  | @ACK15 |  |  |  | Form 10BA Ack Number
    Form10CCDAckNum |  | s |  | @ACK15 |  |  |  | Form 10CCD Ack Number
    Form10CCEAckNum |  | s |  | @ACK15 |  |  |  | Form 10CCE Ack Number
    NameOfSpecDisease80DDB |  | s |  |  | @NAME_OF_SPEC_DISEASE80_DDB |  |  | Name Of Specified Disease 80DDB
    Section80DDBUsrType |  | s |  |  | @SECTION80_DDBUSR_TYPE |  |  | Section 80DDB Usr Type
    PRANDtls |  | a |  |  |  |  | schedulevia-usrdeductundchapvia-prandtls | PRAN Details
      PRANNum |  | s |  | @PRAN |  |  |  | PRAN Number
    PensionContribution80CCC |  | a |  |  |  |  | schedulevia-usrdeductundchapvia-pensioncontribution80ccc | Pension Contribution 80CCC
      Amount |  | i | amt |  |  |  |  | Amount
      NameofIdentifier |  | s |  | @TEXT |  |  |  | Nameof Identifier
      TypeofIdentifier |  | s |  |  | @TYPEOF_IDENTIFIER |  |  | Typeof Identifier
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
