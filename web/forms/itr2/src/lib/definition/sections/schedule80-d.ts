// Schedule80D: health insurance and check-ups, self/family and parents.
export const TABLE_Schedule80D = `
Schedule80D |  | o |  |  |  |  | schedule80d | Schedule 80D
  Sec80DSelfFamSrCtznHealth |  | o |  |  |  |  |  | Section 80D Self Family Sr Ctzn Health
    EligibleAmountOfDedn |  | i | amt |  |  |  |  | 3. Eligible amount of deduction
    HealthInsPremSlfFam |  | i | amt |  |  |  |  | i. Health Insurance
    HlthInsPremParents |  | i | amt |  |  |  |  | i. Health Insurance
    HlthInsPremParentsSrCtzn |  | i | amt |  |  |  |  | i. Health Insurance
    HlthInsPremSlfFamSrCtzn |  | i | amt |  |  |  |  | i. Health Insurance
    MedicalExpParentsSrCtzn |  | i | amt |  |  |  |  | iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
    MedicalExpSlfFamSrCtzn |  | i | amt |  |  |  |  | iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
    Parents |  | i | amt |  |  |  |  | Parents
    ParentsSeniorCitizen |  | i | amt |  |  |  |  | Total of b. Senior Citizen Parents (i + ii + iii)
    PrevHlthChckUpParents |  | i | amt |  |  |  |  | ii. Preventive Health check up
    PrevHlthChckUpParentsSrCtzn |  | i | amt |  |  |  |  | ii. Preventive Health check up
    PrevHlthChckUpSlfFam |  | i | amt |  |  |  |  | ii. Preventive Health check up
    PrevHlthChckUpSlfFamSrCtzn |  | i | amt |  |  |  |  | ii. Preventive Health check up
    SelfAndFamily |  | i | amt |  |  |  |  | Total of a. Self and Family (i + ii)
    SelfAndFamilySeniorCitizen |  | i | amt |  |  |  |  | Total of b. Self and Family including senior citizen (i + ii + iii)
    ParentsSeniorCitizenFlag |  | s |  |  | @PARENTS_SENIOR_CITIZEN_FLAG |  |  | 2. Whether any one of your parents is a senior citizen?
    SeniorCitizenFlag |  | s |  |  | @SENIOR_CITIZEN_FLAG |  |  | 1. If you are individual, whether you or any of your family member(excluding parents) is a senior citizen? If you are HUF, whether any member of HUF is a senior citizen?
    Sec80DParentsHIDtls |  | o |  |  |  |  |  | Section 80D Parents HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
    Sec80DParentsSrCtznHIDtls |  | o |  |  |  |  |  | Section 80D Parents Sr Ctzn HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentssrctznhidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
    Sec80DSelfFamHIDtls |  | o |  |  |  |  |  | Section 80D Self Family HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamhidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
    Sec80DSelfFamSrCtznHIDtls |  | o |  |  |  |  |  | Section 80D Self Family Sr Ctzn HI Details
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamsrctznhidtls-sch80dinsdtls | Sch 80D Insurance Details
        HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
`;
