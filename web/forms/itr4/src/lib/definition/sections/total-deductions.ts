// Total_Deductions: the Chapter VI-A items C1 to C18b with their schedules,
// and the claimed and eligible totals.
export const TABLE_Total_Deductions = `
Total_Deductions | =Total_Deductions | o! |  |  |  |  | total_deductions | Total Deductions
  ScheduleVIA | NA | o! |  |  |  |  |  | Schedule VI-A
    Sec80C | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80c | C1. 80C - Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C
      UsrSection80C | =IncomeDeductions.UsrDeductUndChapVIA.Section80C | i! | 0.. |  |  |  |  | Amount of Investment
      SysSection80C | =IncomeDeductions.DeductUndChapVIA.Section80C | i! | 0..150000 |  |  |  |  | Amount eligible for deduction under section 80C
      Schedule80C | NA | o |  |  |  |  |  | Schedule - 80C
        Schedule80CDtls | =Schedule80C.Schedule80CDtls | a! |  |  |  |  | sec80c-schedule80c-schedule80cdtls | Section 80C Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C
          Amount | =Schedule80C.Schedule80CDtls.Amount | i! | 0.. |  |  |  |  | i. Amount eligible for deduction u/s 80C
          IdentificationNo | =Schedule80C.Schedule80CDtls.IdentificationNo | s! | 1..50 | @TEXT |  |  |  | ii. Policy number or Document Identification number
        TotalAmt | =Schedule80C.TotalAmt | i | 0.. |  |  |  |  | Total of Deduction u/s 80C
    Sec80CCC | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccc | C2. 80CCC - Payment in respect Pension Fund
      Schedule80CCC | NA | o |  |  |  |  |  | Schedule - 80CCC
        PensionContribution80CCC | =IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC | a |  |  |  |  | sec80ccc-schedule80ccc-pensioncontribution80ccc | 80CCC - Payment in respect Pension Fund
          TypeofIdentifier | =IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier | s! | 1..125 |  | @IDENTIFIER_TYPE |  |  | Type of Identifier
          NameofIdentifier | =IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC.NameofIdentifier | s! | 1..125 | @IDENTIFIER |  |  |  | Identifier No.
          Amount | =IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC.Amount | i! | 0.. |  |  |  |  | Amount
      UsrSection80CCC | =IncomeDeductions.UsrDeductUndChapVIA.Section80CCC | i! | 0.. |  |  |  |  | Amount of Investment
      SysSection80CCC | =IncomeDeductions.DeductUndChapVIA.Section80CCC | i! | 0..150000 |  |  |  |  | Amount eligible for deduction under section 80CCC
    Sec80CCD1 | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccd1 | C3. 80CCD(1) - Contribution to pension scheme of Central Government
      UsrSection80CCDEmployeeOrSE | =IncomeDeductions.UsrDeductUndChapVIA.Section80CCDEmployeeOrSE | i! | 0.. |  |  |  |  | Amount of Investment
      SysSection80CCDEmployeeOrSE | =IncomeDeductions.DeductUndChapVIA.Section80CCDEmployeeOrSE | i! | 0..150000 |  |  |  |  | Amount eligible for deduction under section 80CCD(1)
    Sec80CCD1B | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccd1b | C4. 80CCD(1B) - Contribution to pension scheme of Central Government
      UsrSection80CCD1B | =IncomeDeductions.UsrDeductUndChapVIA.Section80CCD1B | i! | 0.. |  |  |  |  | Amount of Contribution
      SysSection80CCD1B | =IncomeDeductions.DeductUndChapVIA.Section80CCD1B | i! | 0..50000 |  |  |  |  | Amount eligible for deduction under section 80CCD(1B)
    PRANNum | NA | o |  |  |  | 4 |  | PRAN
      PRANNumDtls | =IncomeDeductions.UsrDeductUndChapVIA.PRANDtls | a |  |  |  |  | schedulevia-prannum-prannumdtls | PRAN
        PRANNum | =IncomeDeductions.UsrDeductUndChapVIA.PRANDtls.PRANNum | s |  | @PRAN |  |  |  | PRAN
    Sec80CCD2 | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccd2 | C5. 80CCD(2) - Contribution to pension scheme of Central Government by employer
      UsrSection80CCDEmployer | =IncomeDeductions.UsrDeductUndChapVIA.Section80CCDEmployer | i! | 0.. |  |  |  |  | Amount Of Investment
      SysSection80CCDEmployer | =IncomeDeductions.DeductUndChapVIA.Section80CCDEmployer | i! | 0.. |  |  |  |  | Amount eligible for deduction under section 80CCD(2)
    Sec80D | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80d | C6. 80D - Deduction in respect of Health Insurance premia
      UsrSection80D | =IncomeDeductions.UsrDeductUndChapVIA.Section80D | i! | 0.. |  |  |  |  | Amount Of Expenditure
      SysSection80D | =IncomeDeductions.DeductUndChapVIA.Section80D | i! | 0..100000 |  |  |  |  | Amount eligible for deduction under section 80D
      Schedule80D | NA | o |  |  |  |  |  | 80D - Deduction in respect of Health Insurance premia
        Sec80DSelfFamSrCtznHealth | NA | o |  |  |  |  |  | Health insurance premia and medical expenditure
          SeniorCitizenFlag | =Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag | s! |  | @YNS | @SENIOR_FLAG |  |  | 1. If you are individual, whether you or any of your family member (excluding parents) is a senior citizen? If you are HUF, whether any member of HUF is a senior citizen?
          SelfAndFamily | =Schedule80D.Sec80DSelfFamSrCtznHealth.SelfAndFamily | i | 0..25000 |  |  |  |  | a. Self & Family
          HealthInsPremSlfFam | =Schedule80D.Sec80DSelfFamSrCtznHealth.HealthInsPremSlfFam | i | 0.. |  |  |  |  | i. Health Insurance
          Sec80DSelfFamHIDtls | NA | o |  |  |  |  |  | Details of Insurance
            Sch80DInsDtls | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamHIDtls.Sch80DInsDtls | a! |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamhidtls-sch80dinsdtls | Details of Insurance
              InsurerName | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamHIDtls.Sch80DInsDtls.InsurerName | s! | 1..125 | @TEXT |  |  |  | Name of the Insurer (Insurance company)
              PolicyNo | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamHIDtls.Sch80DInsDtls.PolicyNo | s! | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamHIDtls.Sch80DInsDtls.HealthInsAmt | i! | 0.. |  |  |  |  | Health Insurance amount
            TotalPayments | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamHIDtls.TotalPayments | i! | 0.. |  |  |  |  | Total of payments
          PrevHlthChckUpSlfFam | =Schedule80D.Sec80DSelfFamSrCtznHealth.PrevHlthChckUpSlfFam | i | 0..5000 |  |  |  |  | ii. Preventive Health Checkup
          SelfAndFamilySeniorCitizen | =Schedule80D.Sec80DSelfFamSrCtznHealth.SelfAndFamilySeniorCitizen | i | 0..50000 |  |  |  |  | b. Self & Family Including Senior Citizen
          HlthInsPremSlfFamSrCtzn | =Schedule80D.Sec80DSelfFamSrCtznHealth.HlthInsPremSlfFamSrCtzn | i | 0.. |  |  |  |  | i. Health Insurance
          Sec80DSelfFamSrCtznHIDtls | NA | o |  |  |  |  |  | Details of Insurance
            Sch80DInsDtls | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamSrCtznHIDtls.Sch80DInsDtls | a! |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamsrctznhidtls-sch80dinsdtls | Details of Insurance
              InsurerName | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamSrCtznHIDtls.Sch80DInsDtls.InsurerName | s! | 1..125 | @TEXT |  |  |  | Name of the Insurer (Insurance company)
              PolicyNo | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamSrCtznHIDtls.Sch80DInsDtls.PolicyNo | s! | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamSrCtznHIDtls.Sch80DInsDtls.HealthInsAmt | i! | 0.. |  |  |  |  | Health Insurance amount
            TotalPayments | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DSelfFamSrCtznHIDtls.TotalPayments | i! | 0.. |  |  |  |  | Total of payments
          PrevHlthChckUpSlfFamSrCtzn | =Schedule80D.Sec80DSelfFamSrCtznHealth.PrevHlthChckUpSlfFamSrCtzn | i | 0..5000 |  |  |  |  | ii. Preventive Health Checkup
          MedicalExpSlfFamSrCtzn | =Schedule80D.Sec80DSelfFamSrCtznHealth.MedicalExpSlfFamSrCtzn | i | 0.. |  |  |  |  | iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
          ParentsSeniorCitizenFlag | =Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag | s! |  | @YNP | @PARENTS_FLAG |  |  | 2. Whether any one of your parents is a senior citizen?
          Parents | =Schedule80D.Sec80DSelfFamSrCtznHealth.Parents | i | 0..25000 |  |  |  |  | a. Parents
          HlthInsPremParents | =Schedule80D.Sec80DSelfFamSrCtznHealth.HlthInsPremParents | i | 0.. |  |  |  |  | i. Health Insurance
          Sec80DParentsHIDtls | NA | o |  |  |  |  |  | Details of Insurance
            Sch80DInsDtls | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsHIDtls.Sch80DInsDtls | a! |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls | Details of Insurance
              InsurerName | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsHIDtls.Sch80DInsDtls.InsurerName | s! | 1..125 | @TEXT |  |  |  | Name of the Insurer (Insurance company)
              PolicyNo | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsHIDtls.Sch80DInsDtls.PolicyNo | s! | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsHIDtls.Sch80DInsDtls.HealthInsAmt | i! | 0.. |  |  |  |  | Health Insurance amount
            TotalPayments | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsHIDtls.TotalPayments | i! | 0.. |  |  |  |  | Total of payments
          PrevHlthChckUpParents | =Schedule80D.Sec80DSelfFamSrCtznHealth.PrevHlthChckUpParents | i | 0..5000 |  |  |  |  | ii. Preventive Health Checkup
          ParentsSeniorCitizen | =Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizen | i | 0..50000 |  |  |  |  | b. Parents including Senior Citizen
          HlthInsPremParentsSrCtzn | =Schedule80D.Sec80DSelfFamSrCtznHealth.HlthInsPremParentsSrCtzn | i | 0.. |  |  |  |  | i. Health Insurance
          Sec80DParentsSrCtznHIDtls | NA | o |  |  |  |  |  | Details of Insurance
            Sch80DInsDtls | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsSrCtznHIDtls.Sch80DInsDtls | a! |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentssrctznhidtls-sch80dinsdtls | Details of Insurance
              InsurerName | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsSrCtznHIDtls.Sch80DInsDtls.InsurerName | s! | 1..125 | @TEXT |  |  |  | Name of the Insurer (Insurance company)
              PolicyNo | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsSrCtznHIDtls.Sch80DInsDtls.PolicyNo | s! | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsSrCtznHIDtls.Sch80DInsDtls.HealthInsAmt | i! | 0.. |  |  |  |  | Health Insurance amount
            TotalPayments | =Schedule80D.Sec80DSelfFamSrCtznHealth.Sec80DParentsSrCtznHIDtls.TotalPayments | i! | 0.. |  |  |  |  | Total of payments
          PrevHlthChckUpParentsSrCtzn | =Schedule80D.Sec80DSelfFamSrCtznHealth.PrevHlthChckUpParentsSrCtzn | i | 0..5000 |  |  |  |  | ii. Preventive Health Checkup
          MedicalExpParentsSrCtzn | =Schedule80D.Sec80DSelfFamSrCtznHealth.MedicalExpParentsSrCtzn | i | 0.. |  |  |  |  | iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)
          EligibleAmountOfDedn | =Schedule80D.Sec80DSelfFamSrCtznHealth.EligibleAmountOfDedn | i! | 0..100000 |  |  | 3 |  | 3. Eligible Amount of Deduction
    Sec80DD | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80dd | C7. 80DD - Details of deduction in respect of maintenance including medical treatment of a dependent who is a person with disability
      Schedule80DD | NA | o |  |  |  |  |  | Schedule - 80DD
        NatureOfDisability | =Schedule80DD.NatureOfDisability | s! |  |  | @DISABILITY_80DD |  |  | ia. Nature of disability
        TypeOfDisability | =Schedule80DD.TypeOfDisability | s |  |  | @DISABILITY_TYPE |  |  | ib. Type of disability
        DeductionAmount | =Schedule80DD.DeductionAmount | i! | 0.. |  |  |  |  | ii. Amount of Deduction
        DependentType | =Schedule80DD.DependentType | s! |  |  | @DEPENDENT_TYPE |  |  | iii. Type of dependent
        DependentPan | =Schedule80DD.DependentPan | s |  | @PAN |  |  |  | iv. PAN of the dependent
        DependentAadhaar | =Schedule80DD.DependentAadhaar | s |  | @AADHAAR |  |  |  | v. Aadhaar of the dependent
        Form10IAAckNum | =Schedule80DD.Form10IAAckNum | s | 0..15 | @ACK15 |  |  |  | vi. Acknowledgement number
        UDIDNum | =Schedule80DD.UDIDNum | s | 0..18 | @UDID_DD |  |  |  | vii. UDID Number (If available)
      UsrSection80DD | =IncomeDeductions.UsrDeductUndChapVIA.Section80DD | i! | 0.. |  |  |  |  | Amount Of Deduction
      SysSection80DD | =IncomeDeductions.DeductUndChapVIA.Section80DD | i! | 0..125000 |  |  |  |  | Amount eligible for deduction under section 80DD
    Sec80DDB | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ddb | C8. 80DDB - Medical treatment of specified disease
      Section80DDBUsrType | =IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType | s |  |  | @USER_80DDB |  |  | Type of User
      NameOfSpecDisease80DDB | =IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB | s |  |  | @DISEASE_80DDB |  |  | Name of specified disease
      UsrSection80DDB | =IncomeDeductions.UsrDeductUndChapVIA.Section80DDB | i! | 0.. |  |  |  |  | Amount Of Expenditure
      SysSection80DDB | =IncomeDeductions.DeductUndChapVIA.Section80DDB | i! | 0..100000 |  |  |  |  | Amount eligible for deduction under section 80DDB
    Sec80E | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80e | C9. 80E - Interest on loan taken for higher education
      UsrSection80E | =IncomeDeductions.UsrDeductUndChapVIA.Section80E | i! | 0.. |  |  |  |  | Amount of Interest Paid
      SysSection80E | =IncomeDeductions.DeductUndChapVIA.Section80E | i! | 0.. |  |  |  |  | Amount eligible for deduction under section 80E
      Schedule80E | NA | o |  |  |  |  |  | Schedule - 80E
        Schedule80EDtls | =Schedule80E.Schedule80EDtls | a |  |  |  |  | sec80e-schedule80e-schedule80edtls | Section 80E - Interest on loan taken for higher education
          LoanTknFrom | =Schedule80E.Schedule80EDtls.LoanTknFrom | s! |  |  | @LOAN_FROM |  |  | i. Loan taken from
          BankOrInstnName | =Schedule80E.Schedule80EDtls.BankOrInstnName | s! | 1..125 | @TEXT |  |  |  | ii. Name of the bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo | =Schedule80E.Schedule80EDtls.LoanAccNoOfBankOrInstnRefNo | s! | 1..20 | @LOAN_ACC |  |  |  | iii. Loan Account number of the Bank/ Institution
          DateofLoan | =Schedule80E.Schedule80EDtls.DateofLoan | s! |  | @DATE |  |  |  | iv. Date of sanction of loan
          TotalLoanAmt | =Schedule80E.Schedule80EDtls.TotalLoanAmt | i! | 0.. |  |  |  |  | v. Total amount of loan
          LoanOutstndngAmt | =Schedule80E.Schedule80EDtls.LoanOutstndngAmt | i! | 0.. |  |  |  |  | vi. Loan outstanding as on last date of financial year
          Interest80E | =Schedule80E.Schedule80EDtls.Interest80E | i! | 0.. |  |  |  |  | vii. Interest u/s 80E
        TotalInterest80E | =Schedule80E.TotalInterest80E | i | 0.. |  |  |  |  | Total of interest u/s 80E
    Sec80EE | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ee | C10. 80EE - Interest on loan taken for residential house property
      UsrSection80EE | =IncomeDeductions.UsrDeductUndChapVIA.Section80EE | i! | 0.. |  |  |  |  | Amount of Interest Paid
      SysSection80EE | =IncomeDeductions.DeductUndChapVIA.Section80EE | i! | 0..50000 |  |  |  |  | Amount eligible for deduction under section 80EE
      Schedule80EE | NA | o |  |  |  |  |  | Schedule - 80EE
        Schedule80EEDtls | =Schedule80EE.Schedule80EEDtls | a |  |  |  |  | sec80ee-schedule80ee-schedule80eedtls | 80EE - Interest on loan taken for residential house property
          LoanTknFrom | =Schedule80EE.Schedule80EEDtls.LoanTknFrom | s! |  |  | @LOAN_FROM |  |  | i. Loan taken from
          BankOrInstnName | =Schedule80EE.Schedule80EEDtls.BankOrInstnName | s! | 1..125 | @TEXT |  |  |  | ii. Name of the bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo | =Schedule80EE.Schedule80EEDtls.LoanAccNoOfBankOrInstnRefNo | s! | 1..20 | @LOAN_ACC |  |  |  | iii. Loan Account number of the Bank/ Institution
          DateofLoan | =Schedule80EE.Schedule80EEDtls.DateofLoan | s! |  | @DATE |  |  |  | iv. Date of sanction of loan
          TotalLoanAmt | =Schedule80EE.Schedule80EEDtls.TotalLoanAmt | i! | 0..3500000 |  |  |  |  | v. Total amount of loan
          LoanOutstndngAmt | =Schedule80EE.Schedule80EEDtls.LoanOutstndngAmt | i! | 0.. |  |  |  |  | vi. Loan outstanding as on last date of financial year
          Interest80EE | =Schedule80EE.Schedule80EEDtls.Interest80EE | i! | 0.. |  |  |  |  | vii. Interest u/s 80EE
        TotalInterest80EE | =Schedule80EE.TotalInterest80EE | i | 0.. |  |  |  |  | Total of interest u/s 80EE
    Sec80EEA | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80eea | C11. 80EEA - Deduction in respect of interest on loan taken for certain house property
      UsrSection80EEA | =IncomeDeductions.UsrDeductUndChapVIA.Section80EEA | i! | 0.. |  |  |  |  | Amount of Interest Paid
      SysSection80EEA | =IncomeDeductions.DeductUndChapVIA.Section80EEA | i! | 0..150000 |  |  |  |  | Amount eligible for deduction under section 80EEA
      Schedule80EEA | NA | o |  |  |  |  |  | Schedule - 80EEA
        Schedule80EEADtls | =Schedule80EEA.Schedule80EEADtls | a |  |  |  |  | sec80eea-schedule80eea-schedule80eeadtls | Section 80EEA - Deduction in respect of interest on loan taken for certain house property
          LoanTknFrom | =Schedule80EEA.Schedule80EEADtls.LoanTknFrom | s! |  |  | @LOAN_FROM |  |  | i. Loan taken from
          BankOrInstnName | =Schedule80EEA.Schedule80EEADtls.BankOrInstnName | s! | 1..125 | @TEXT |  |  |  | ii. Name of the bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo | =Schedule80EEA.Schedule80EEADtls.LoanAccNoOfBankOrInstnRefNo | s! | 1..20 | @LOAN_ACC |  |  |  | iii. Loan Account number of the Bank/ Institution
          DateofLoan | =Schedule80EEA.Schedule80EEADtls.DateofLoan | s! |  | @DATE |  |  |  | iv. Date of sanction of loan
          TotalLoanAmt | =Schedule80EEA.Schedule80EEADtls.TotalLoanAmt | i! | 0.. |  |  |  |  | v. Total amount of loan
          LoanOutstndngAmt | =Schedule80EEA.Schedule80EEADtls.LoanOutstndngAmt | i! | 0.. |  |  |  |  | vi. Loan outstanding as on last date of financial year
          Interest80EEA | =Schedule80EEA.Schedule80EEADtls.Interest80EEA | i! | 0.. |  |  |  |  | vii. Interest u/s 80EEA
        PropStmpDtyVal | =Schedule80EEA.PropStmpDtyVal | i | 0..4500000 |  |  |  |  | Stamp value of residential house property
        TotalInterest80EEA | =Schedule80EEA.TotalInterest80EEA | i | 0.. |  |  |  |  | Total of interest u/s 80EEA
    Sec80EEB | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80eeb | C12. 80EEB - Deduction in respect of purchase of electric vehicle
      UsrSection80EEB | =IncomeDeductions.UsrDeductUndChapVIA.Section80EEB | i! | 0.. |  |  |  |  | Amount of Interest Paid
      SysSection80EEB | =IncomeDeductions.DeductUndChapVIA.Section80EEB | i! | 0..150000 |  |  |  |  | Amount eligible for deduction under section 80EEB
      Schedule80EEB | NA | o |  |  |  |  |  | Schedule - 80EEB
        Schedule80EEBDtls | =Schedule80EEB.Schedule80EEBDtls | a |  |  |  |  | sec80eeb-schedule80eeb-schedule80eebdtls | Schedule 80EEB - Deduction in respect of interest Paid on purchase of electric vehicle
          LoanTknFrom | =Schedule80EEB.Schedule80EEBDtls.LoanTknFrom | s! |  |  | @LOAN_FROM |  |  | i. Loan taken from
          BankOrInstnName | =Schedule80EEB.Schedule80EEBDtls.BankOrInstnName | s! | 1..125 | @TEXT |  |  |  | ii. Name of the bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo | =Schedule80EEB.Schedule80EEBDtls.LoanAccNoOfBankOrInstnRefNo | s! | 1..20 | @LOAN_ACC |  |  |  | iii. Loan Account number of the Bank/ Institution
          DateofLoan | =Schedule80EEB.Schedule80EEBDtls.DateofLoan | s! |  | @DATE |  |  |  | iv. Date of sanction of loan
          TotalLoanAmt | =Schedule80EEB.Schedule80EEBDtls.TotalLoanAmt | i! | 0.. |  |  |  |  | v. Total amount of loan
          LoanOutstndngAmt | =Schedule80EEB.Schedule80EEBDtls.LoanOutstndngAmt | i! | 0.. |  |  |  |  | vi. Loan outstanding as on last date of financial year
          VehicleRegNo | =Schedule80EEB.Schedule80EEBDtls.VehicleRegNo | s! | 1..11 | @SHORT_TEXT |  |  |  | vii. Vehicle registration number
          Interest80EEB | =Schedule80EEB.Schedule80EEBDtls.Interest80EEB | i! | 0.. |  |  |  |  | viii. Interest u/s 80EEB
        TotalInterest80EEB | =Schedule80EEB.TotalInterest80EEB | i | 0.. |  |  |  |  | Total of interest u/s 80EEB
    Sec80G | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80g | C13. 80G - Details of donations entitled for deduction under section 80G
      UsrSection80G_Unused | =IncomeDeductions.UsrDeductUndChapVIA.Section80G | i! | 0.. |  |  |  |  | Amount of Donation
      SysSection80G | =IncomeDeductions.DeductUndChapVIA.Section80G | i! | 0.. |  |  |  |  | Amount eligible for deduction under section 80G
      TotEligibleDon100Percent_Dummy1 | NA_Dummy | i | 0.. |  |  |  |  | Donations entitled for 100% deduction without qualifying limit
      TotEligibleDon50Percent_Dummy1 | NA_Dummy | i | 0.. |  |  |  |  | Donations entitled for 50% deduction without qualifying limit
      TotEligibleDon100PercentApprReqd_Dummy1 | NA_Dummy | i | 0.. |  |  |  |  | Donations entitled for 100% deduction subject to qualifying limit
      TotEligibleDon50PercentApprReqd_Dummy1 | NA_Dummy | i | 0.. |  |  |  |  | Donations entitled for 50% deduction subject to qualifying limit
      Schedule80GAllinOne | NA | o |  |  |  |  |  | Schedule - 80G
        DoneeWithPan | NA_Array | a | 1..0 |  |  |  | sec80g-schedule80gallinone-doneewithpan | 80G - Details of donations entitled for deduction under section 80G
          DonationType_Dummy1 | NA_Dummy | s! |  | @TEXT | @DONATION_TYPE |  |  | Donation Type
          QualifyingLimit_Dummy1 | NA_Dummy | s! |  |  | @QUALIFYING_LIMIT | 3 |  | Qualifying limit
          DonationEntitled_Dummy1 | NA_Dummy | s! |  |  | @DONATION_ENTITLED | 3 |  | Donation entitled %
          DoneePAN | =DoneePAN | s! | 0..10 | @PAN |  |  |  | PAN of the donee
          DoneeWithPanName | =DoneeWithPanName | s! | 1..125 | @TEXT |  |  |  | Name of Donee
          AddressDetail | =AddressDetail | o! |  |  |  |  |  | Address of the donee
            AddrDetail | =AddrDetail | s! | 1..200 | @TEXT |  |  |  | Address
            CityOrTownOrDistrict | =CityOrTownOrDistrict | s! | 1..50 | @TEXT |  |  |  | Town/City/District
            PinCode | =PinCode | i! | 100000..999999 | @PIN |  |  |  | PIN Code
            StateCode | =StateCode | s! |  | @TEXT | @STATE |  |  | State
          ArnNbr | =ArnNbr | s | 0..25 | @ARN |  |  |  | ARN (Donation Reference Number)
          GrpAmt | NA | o! |  |  |  |  |  | Amount of Donation
            DonationAmtCash | =DonationAmtCash | i! | 0.. |  |  |  |  | Donation in cash
            DonationAmtOtherMode | =DonationAmtOtherMode | i! | 0.. |  |  |  |  | Donation in Other Mode
            TransactionRefNum | =TransactionRefNum | s! | 1..50 | @TXN_REF |  |  |  | Transaction Reference number for UPI transfer / Cheque number/IMPS/NEFT/RTGS reference number
            IFSCCode | =IFSCCode | s! | 1..11 | @IFSC |  |  |  | IFSC code of Bank
            DonationAmt | =DonationAmt | i | 0.. |  |  |  |  | Total Donation
            EligibleDonationAmt | =EligibleDonationAmt | i | 0.. |  |  |  |  | Eligible Amount of Donation
        Total_Donations | NA | o! |  |  |  |  |  | Total Donations
          Don100Percent | NA | o! |  |  |  |  |  | Donations entitled for 100% deduction without qualifying limit
            TotDon100PercentCash | =Schedule80G.Don100Percent.TotDon100PercentCash | i! | 0.. |  |  |  |  | Donations in Cash
            TotDon100PercentOtherMode | =Schedule80G.Don100Percent.TotDon100PercentOtherMode | i! | 0.. |  |  |  |  | Donation in Other Mode
            TotDon100Percent | =Schedule80G.Don100Percent.TotDon100Percent | i! | 0.. |  |  |  |  | Total Donation
            TotEligibleDon100Percent | =Schedule80G.Don100Percent.TotEligibleDon100Percent | i! | 0.. |  |  |  |  | Eligible Amount of Donation
          Don50PercentNoApprReqd | NA | o! |  |  |  |  |  | Donations entitled for 50% deduction without qualifying limit
            TotDon50PercentNoApprReqdCash | =Schedule80G.Don50PercentNoApprReqd.TotDon50PercentNoApprReqdCash | i! | 0.. |  |  |  |  | Donations in Cash
            TotDon50PercentNoApprReqdOtherMode | =Schedule80G.Don50PercentNoApprReqd.TotDon50PercentNoApprReqdOtherMode | i! | 0.. |  |  |  |  | Donation in Other Mode
            TotDon50PercentNoApprReqd | =Schedule80G.Don50PercentNoApprReqd.TotDon50PercentNoApprReqd | i! | 0.. |  |  |  |  | Total Donation
            TotEligibleDon50Percent | =Schedule80G.Don50PercentNoApprReqd.TotEligibleDon50Percent | i! | 0.. |  |  |  |  | Eligible Amount of Donation
          Don100PercentApprReqd | NA | o! |  |  |  |  |  | Donations entitled for 100% deduction subject to qualifying limit
            TotDon100PercentApprReqdCash | =Schedule80G.Don100PercentApprReqd.TotDon100PercentApprReqdCash | i! | 0.. |  |  |  |  | Donations in Cash
            TotDon100PercentApprReqdOtherMode | =Schedule80G.Don100PercentApprReqd.TotDon100PercentApprReqdOtherMode | i! | 0.. |  |  |  |  | Donation in Other Mode
            TotDon100PercentApprReqd | =Schedule80G.Don100PercentApprReqd.TotDon100PercentApprReqd | i! | 0.. |  |  |  |  | Total Donation
            TotEligibleDon100PercentApprReqd | =Schedule80G.Don100PercentApprReqd.TotEligibleDon100PercentApprReqd | i! | 0.. |  |  |  |  | Eligible Amount of Donation
          Don50PercentApprReqd | NA | o! |  |  |  |  |  | Donations entitled for 50% deduction subject to qualifying limit
            TotDon50PercentApprReqdCash | =Schedule80G.Don50PercentApprReqd.TotDon50PercentApprReqdCash | i! | 0.. |  |  |  |  | Donations in Cash
            TotDon50PercentApprReqdOtherMode | =Schedule80G.Don50PercentApprReqd.TotDon50PercentApprReqdOtherMode | i! | 0.. |  |  |  |  | Donation in Other Mode
            TotDon50PercentApprReqd | =Schedule80G.Don50PercentApprReqd.TotDon50PercentApprReqd | i! | 0.. |  |  |  |  | Total Donation
            TotEligibleDon50PercentApprReqd | =Schedule80G.Don50PercentApprReqd.TotEligibleDon50PercentApprReqd | i! | 0.. |  |  |  |  | Eligible Amount of Donation
          AllDonationsTotal | NA | o! |  |  |  |  |  | Total
            TotalDonationsUs80GCash | =Schedule80G.TotalDonationsUs80GCash | i! | 0.. |  |  |  |  | Donations in Cash
            TotalDonationsUs80GOtherMode | =Schedule80G.TotalDonationsUs80GOtherMode | i! | 0.. |  |  |  |  | Donation in Other Mode
            TotalDonationsUs80G | =Schedule80G.TotalDonationsUs80G | i! | 0.. |  |  |  |  | Total Donation
            TotalEligibleDonationsUs80G | =Schedule80G.TotalEligibleDonationsUs80G | i! | 0.. |  |  |  |  | Eligible Amount of Donation
    Sec80GG | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80gg | C14. 80GG - Rent paid
      UsrSection80GG | =IncomeDeductions.UsrDeductUndChapVIA.Section80GG | i! | 0.. |  |  |  |  | Amount Of Rent Paid
      SysSection80GG | =IncomeDeductions.DeductUndChapVIA.Section80GG | i! | 0..60000 |  |  |  |  | Amount eligible for deduction under section 80GG
      Form10BAAckNum | =IncomeDeductions.UsrDeductUndChapVIA.Form10BAAckNum | s | 0..15 | @FORM10BA |  |  |  | Acknowledgement number of Form 10BA
    Sec80GGC | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ggc | C15. 80GGC - Contribution to Political party
      Schedule80GGC | NA | o |  |  |  |  |  | Schedule - 80GGC
        Schedule80GGCDetails | =Schedule80GGC.Schedule80GGCDetails | a |  |  |  |  | sec80ggc-schedule80ggc-schedule80ggcdetails | Schedule 80GGC Details of contributions made to political parties
          DonationDate | =Schedule80GGC.Schedule80GGCDetails.DonationDate | s! | 0..10 | @DATE |  |  |  | ii. Date of Contribution
          ContributionAmountGrp | NA | o |  |  |  |  |  | Amount of Contribution
            DonationAmtCash | =Schedule80GGC.Schedule80GGCDetails.DonationAmtCash | i | 0.. |  |  |  |  | iii. Contribution in Cash
            DonationAmtOtherMode | =Schedule80GGC.Schedule80GGCDetails.DonationAmtOtherMode | i | 0.. |  |  |  |  | iv. Contribution in Other Mode
            DonationAmt | =Schedule80GGC.Schedule80GGCDetails.DonationAmt | i! | 0.. | @AMOUNT14 |  |  |  | v. Total Contribution
          EligibleDonationAmt | =Schedule80GGC.Schedule80GGCDetails.EligibleDonationAmt | i! | 0.. |  |  |  |  | vi. Eligible Amount of Contribution
          PoliticalPartyName | =Schedule80GGC.Schedule80GGCDetails.PoliticalPartyName | s | 1..125 | @TEXT |  |  |  | vii. Name of the political party
          PoliticalPartyPAN | =Schedule80GGC.Schedule80GGCDetails.PoliticalPartyPAN | s | 0..10 | @PAN |  |  |  | viii. PAN of the political party
          TransactionRefNum | =Schedule80GGC.Schedule80GGCDetails.TransactionRefNum | s | 1..50 | @TXN_REF |  |  |  | ix. Transaction Reference number for UPI transfer/Cheque number/IMPS/NEFT/RTGS reference number
          IFSCCode | =Schedule80GGC.Schedule80GGCDetails.IFSCCode | s | 0..11 | @IFSC |  |  |  | x. IFSC Code of Bank
        TotalContribution_Dummy1 | =TotalContribution_Dummy1 | i |  |  |  |  |  | Total Contribution Donation
        TotalDonationAmtCash80GGC | =Schedule80GGC.TotalDonationAmtCash80GGC | i! | 0.. |  |  |  |  | Contribution in Cash
        TotalDonationAmtOtherMode80GGC | =Schedule80GGC.TotalDonationAmtOtherMode80GGC | i! | 0.. |  |  |  |  | Contribution in Other Mode
        TotalDonationsUs80GGC | =Schedule80GGC.TotalDonationsUs80GGC | i! | 0.. |  |  |  |  | Total Contribution
        TotalEligibleDonationAmt80GGC | =Schedule80GGC.TotalEligibleDonationAmt80GGC | i! | 0.. |  |  |  |  | Eligible Amount of Contribution
      UsrSection80GGC | =IncomeDeductions.UsrDeductUndChapVIA.Section80GGC | i! | 0.. |  |  |  |  | Total Contribution
      SysSection80GGC | =IncomeDeductions.DeductUndChapVIA.Section80GGC | i! | 0.. |  |  |  |  | Eligible Amount of Contribution
    Sec80TTA | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80tta | C16. 80TTA - Interest on savings bank account
      UsrSection80TTA | =IncomeDeductions.UsrDeductUndChapVIA.Section80TTA | i! | 0.. |  |  |  |  | Amount of Interest Received
      SysSection80TTA | =IncomeDeductions.DeductUndChapVIA.Section80TTA | i! | 0..10000 |  |  |  |  | Amount eligible for deduction under section 80TTA
    Sec80TTB | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ttb | C17. 80TTB - Interest on deposits
      UsrSection80TTB | =IncomeDeductions.UsrDeductUndChapVIA.Section80TTB | i! | 0.. |  |  |  |  | Amount of Interest Received
      SysSection80TTB | =IncomeDeductions.DeductUndChapVIA.Section80TTB | i! | 0..50000 |  |  |  |  | Amount eligible for deduction under section 80TTB
    Sec80U | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80u | C18. 80U - Details of deduction in case of a person with disability
      Schedule80U | NA | o |  |  |  |  |  | Schedule - 80U
        NatureOfDisability | =Schedule80U.NatureOfDisability | s! |  |  | @DISABILITY_80U |  |  | ia. Nature of disability
        TypeOfDisability | =Schedule80U.TypeOfDisability | s |  |  | @DISABILITY_TYPE |  |  | ib. Type of disability
        DeductionAmount | =Schedule80U.DeductionAmount | i | 0.. |  |  |  |  | ii. Amount of Deduction
        Form10IAAckNum | =Schedule80U.Form10IAAckNum | s | 0..15 | @ACK15 |  |  |  | iii. Acknowledgement Number
        UDIDNum | =Schedule80U.UDIDNum | s | 0..18 | @UDID_U |  |  |  | iv. UDID Number (If available)
      UsrSection80U | =IncomeDeductions.UsrDeductUndChapVIA.Section80U | i! | 0.. |  |  |  |  | Amount Of Deduction
      SysSection80U | =IncomeDeductions.DeductUndChapVIA.Section80U | i! | 0..125000 |  |  |  |  | Amount eligible for deduction under section 80U
    Sec80CCH | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80cch | C18a. 80CCH - Contribution to Agnipath Scheme
      WarningDummy1 | NA | s | 0..288000 |  |  |  |  | Note: 80CCH is not allowed for employment category other than 'Central Government'. Age of assessee shall be between 17 years to 22 years as on date of joining of armed forces
      UsrSection80CCH | =IncomeDeductions.UsrDeductUndChapVIA.AnyOthSec80CCH | i! | 0.. |  |  |  |  | Amount Of Contribution
      SysSection80CCH | =IncomeDeductions.DeductUndChapVIA.AnyOthSec80CCH | i! | 0.. |  |  |  |  | Amount eligible for deduction under section 80CCH
    AnyOthDeduct_Dummy1 | NA | o |  |  |  |  | total_deductions-schedulevia-anyothdeduct_dummy1 | C18b. Any other deduction
      UsrSection_Dummy1 | NA_Dummy | i | 0.. |  |  |  |  | Amount of Investment
      SysSection_Dummy1 | NA_Dummy | i | 0..50000 |  |  |  |  | Amount eligible for Any other deduction
  TotChapVIADeduct | NA | o! |  |  |  |  |  | C19. Total Deductions (Add items C1 to C18b)
    UsrDeductUndChapVIA | NA | o! |  |  |  |  |  | Amount of Deductions claimed
      TotalChapVIADeductions | =IncomeDeductions.UsrDeductUndChapVIA.TotalChapVIADeductions | i | 0.. |  |  |  |  | Amount of Deductions claimed
    DeductUndChapVIA | NA | o! |  |  |  |  |  | Amount of Eligible Deductions
      TotalChapVIADeductions | =IncomeDeductions.DeductUndChapVIA.TotalChapVIADeductions | i | 0.. |  |  |  |  | Amount of Eligible Deductions
`;
