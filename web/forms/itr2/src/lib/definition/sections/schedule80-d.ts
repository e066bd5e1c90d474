// Schedule80D: health insurance and check-ups, self/family and parents, in the
// form's order (items 1, 2 and 3); the return's keys keep their own order in the export.
export const TABLE_Schedule80D = `
Schedule80D |  | o |  |  |  |  | schedule80d | Schedule 80D
  Sec80DSelfFamSrCtznHealth |  | o |  |  |  |  |  | Deduction in respect of health insurance premium and medical expenditure
    SeniorCitizenFlag |  | s |  |  | @SENIOR_CITIZEN_FLAG |  |  | 1. If you are individual, whether you or any of your family member(excluding parents) is a senior citizen? If you are HUF, whether any member of HUF is a senior citizen?
    HealthInsPremSlfFam |  | i | amt |  |  |  |  | a. Self and family: i. Health Insurance
    Sec80DSelfFamHIDtls |  | o |  |  |  |  |  | Details of health insurance: self and family
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamhidtls-sch80dinsdtls | Health insurance policies
        HealthInsAmt |  | i | amt |  |  |  |  | Amount of health insurance
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
    PrevHlthChckUpSlfFam |  | i | amt |  |  |  |  | a. Self and family: ii. Preventive Health check up
    SelfAndFamily |  | i | amt |  |  |  |  | Total of a. Self and Family (i + ii)
    HlthInsPremSlfFamSrCtzn |  | i | amt |  |  |  |  | b. Self and family including senior citizen: i. Health Insurance
    Sec80DSelfFamSrCtznHIDtls |  | o |  |  |  |  |  | Details of health insurance: self and family including senior citizen
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamsrctznhidtls-sch80dinsdtls | Health insurance policies
        HealthInsAmt |  | i | amt |  |  |  |  | Amount of health insurance
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
    PrevHlthChckUpSlfFamSrCtzn |  | i | amt |  |  |  |  | b. Self and family including senior citizen: ii. Preventive Health check up
    MedicalExpSlfFamSrCtzn |  | i | amt |  |  |  |  | b. Self and family including senior citizen: iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
    SelfAndFamilySeniorCitizen |  | i | amt |  |  |  |  | Total of b. Self and Family including senior citizen (i + ii + iii)
    ParentsSeniorCitizenFlag |  | s |  |  | @PARENTS_SENIOR_CITIZEN_FLAG |  |  | 2. Whether any one of your parents is a senior citizen?
    HlthInsPremParents |  | i | amt |  |  |  |  | a. Parents: i. Health Insurance
    Sec80DParentsHIDtls |  | o |  |  |  |  |  | Details of health insurance: parents
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls | Health insurance policies
        HealthInsAmt |  | i | amt |  |  |  |  | Amount of health insurance
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
    PrevHlthChckUpParents |  | i | amt |  |  |  |  | a. Parents: ii. Preventive Health check up
    Parents |  | i | amt |  |  |  |  | Total of a. Parents (i + ii)
    HlthInsPremParentsSrCtzn |  | i | amt |  |  |  |  | b. Senior citizen parents: i. Health Insurance
    Sec80DParentsSrCtznHIDtls |  | o |  |  |  |  |  | Details of health insurance: senior citizen parents
      TotalPayments |  | i | amt |  |  |  |  | Total of health insurance
      Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentssrctznhidtls-sch80dinsdtls | Health insurance policies
        HealthInsAmt |  | i | amt |  |  |  |  | Amount of health insurance
        InsurerName |  | s |  | @TEXT |  |  |  | Name of the Insurer (Insurance company)
        PolicyNo |  | s |  | @TEXT |  |  |  | Policy Number
    PrevHlthChckUpParentsSrCtzn |  | i | amt |  |  |  |  | b. Senior citizen parents: ii. Preventive Health check up
    MedicalExpParentsSrCtzn |  | i | amt |  |  |  |  | b. Senior citizen parents: iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
    ParentsSeniorCitizen |  | i | amt |  |  |  |  | Total of b. Senior Citizen Parents (i + ii + iii)
    EligibleAmountOfDedn |  | i | amt |  |  |  |  | 3. Eligible amount of deduction
`;
