// Schedule80D: health insurance and check-ups, self/family and parents.
export const TABLE_Schedule80D = `
Schedule80D |  | o |  |  |  |  | schedule80d | Schedule 80D
  Sec80DSelfFamSrCtznHealth |  | o |  |  |  |  |  | Section 80D Self Family Sr Ctzn Health
    EligibleAmountOfDedn |  | i | amt |  |  |  |  | Eligible Amount Of Deduction
    HealthInsPremSlfFam |  | i | amt |  |  |  |  | Health Insurance Premium Self Family
    HlthInsPremParents |  | i | amt |  |  |  |  | Health Insurance Premium Parents
    HlthInsPremParentsSrCtzn |  | i | amt |  |  |  |  | Health Insurance Premium Parents Sr Ctzn
    HlthInsPremSlfFamSrCtzn |  | i | amt |  |  |  |  | Health Insurance Premium Self Family Sr Ctzn
    MedicalExpParentsSrCtzn |  | i | amt |  |  |  |  | Medical Expenditure Parents Sr Ctzn
    MedicalExpSlfFamSrCtzn |  | i | amt |  |  |  |  | Medical Expenditure Self Family Sr Ctzn
    Parents |  | i | amt |  |  |  |  | Parents
    ParentsSeniorCitizen |  | i | amt |  |  |  |  | Parents Senior Citizen
    PrevHlthChckUpParents |  | i | amt |  |  |  |  | Previous Health Chck Up Parents
    PrevHlthChckUpParentsSrCtzn |  | i | amt |  |  |  |  | Previous Health Chck Up Parents Sr Ctzn
    PrevHlthChckUpSlfFam |  | i | amt |  |  |  |  | Previous Health Chck Up Self Family
    PrevHlthChckUpSlfFamSrCtzn |  | i | amt |  |  |  |  | Previous Health Chck Up Self Family Sr Ctzn
    SelfAndFamily |  | i | amt |  |  |  |  | Self And Family
    SelfAndFamilySeniorCitizen |  | i | amt |  |  |  |  | Self And Family Senior Citizen
    ParentsSeniorCitizenFlag |  | s |  |  | @PARENTS_SENIOR_CITIZEN_FLAG |  |  | Parents Senior Citizen Flag
    SeniorCitizenFlag |  | s |  |  | @SENIOR_CITIZEN_FLAG |  |  | Senior Citizen Flag
    Sec80DParentsHIDtls |  | o |  |  |  |  |  | Section 80D Parents HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total Payments
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Insurer Name
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy No.
    Sec80DParentsSrCtznHIDtls |  | o |  |  |  |  |  | Section 80D Parents Sr Ctzn HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total Payments
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentssrctznhidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Insurer Name
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy No.
    Sec80DSelfFamHIDtls |  | o |  |  |  |  |  | Section 80D Self Family HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total Payments
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamhidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Insurer Name
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy No.
    Sec80DSelfFamSrCtznHIDtls |  | o |  |  |  |  |  | Section 80D Self Family Sr Ctzn HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total Payments
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamsrctznhidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Insurer Name
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy No.
`;
