// Total_Deductions: the Chapter VI-A deductions with their schedules and the
// donation tables. Rules come with the deduction rule service.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_Total_Deductions = `
Total_Deductions | NA | o! |  |  |  |  | total_deductions | Total Deductions
  ScheduleVIA | NA | o! |  |  |  |  |  | Deductions under Chapter VI-A
    Sec80C | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80c | 80C - Life insurance premia, deferred annuity, contributions to provident fund, subscription to certain equity shares or debentures, etc.
      UsrSection80C | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80C | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80C | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80C | i! | 0..150000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80C | =Schedule80C | o |  |  |  |  |  | Schedule 80C
        # The 80C and 80CCC rows' cells (8) wait in the record while the new regime hides them: a draft reopened keeps them.
        Schedule80CDtls |  | a |  |  |  |  | sec80c-schedule80c-schedule80cdtls | Details of investments for deduction u/s 80C
          Amount |  | i | amt |  |  | 8 |  | Amount
          IdentificationNo |  | s | 1..50 | @TEXT |  | 8 |  | Policy number or Document Identification number
        TotalAmt |  | i | amt |  |  |  |  | Total amount u/s 80C
    Sec80CCC | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccc | 80CCC - Payment in respect Pension Fund
      UsrSection80CCC | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80CCC | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80CCC | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80CCC | i! | 0..150000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80CCC | NA | o |  |  |  |  |  | Schedule 80CCC
        PensionContribution80CCC | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC | a |  |  |  |  | sec80ccc-schedule80ccc-pensioncontribution80ccc | Details of contribution to pension fund
          TypeofIdentifier |  | s |  |  | PRAN=PRAN;OTHPRAN=Other than PRAN | 8 |  | Type of identifier
          NameofIdentifier |  | s | 1..125 | @IDENT80CCC |  | 8 |  | PRAN or other identification number
          Amount |  | i | amt |  |  | 8 |  | Amount
    Sec80CCD1 | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccd1 | 80CCD(1) - Contribution to pension scheme of Central Government
      UsrSection80CCDEmployeeOrSE | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80CCDEmployeeOrSE | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80CCDEmployeeOrSE | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80CCDEmployeeOrSE | i! | 0..150000 |  |  |  |  | Amount of Eligible Deduction
    Sec80CCD1B | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccd1b | 80CCD(1B) - Contribution to pension scheme of Central Government
      UsrSection80CCD1B | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80CCD1B | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80CCD1B | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80CCD1B | i! | 0..50000 |  |  |  |  | Amount of Eligible Deduction
    PRANNum | NA | o |  |  |  | 4 |  | PRAN Details
      PRANNumDtls | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.PRANDtls | a |  |  |  |  | schedulevia-prannum-prannumdtls | PRAN Details
        PRANNum |  | s |  | @AADHAAR |  |  |  | PRAN
    Sec80CCD2 | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ccd2 | 80CCD(2) - Contribution to pension scheme of Central Government by employer
      UsrSection80CCDEmployer | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80CCDEmployer | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80CCDEmployer | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80CCDEmployer | i! | amt |  |  |  |  | Amount of Eligible Deduction
    Sec80D | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80d | 80D - Deduction in respect of Health Insurance premia
      UsrSection80D | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80D | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80D | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80D | i! | 0..100000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80D | =Schedule80D | o |  |  |  |  |  | Schedule 80D
        Sec80DSelfFamSrCtznHealth |  | o |  |  |  |  |  | Details of deduction u/s 80D
          SeniorCitizenFlag |  | s |  | @YNS | Y=Yes;N=No;S=Not claiming for Self/ Family |  |  | Whether you or any of your family member (excluding parents) is a senior citizen?
          Sec80DSelfFamHIDtls |  | o |  |  |  |  |  | Health insurance - self and family
            Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamhidtls-sch80dinsdtls | Health insurance - self and family
              InsurerName |  | s | 1..125 | @TEXT |  |  |  | Name of the insurer
              PolicyNo |  | s | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
            TotalPayments |  | i | amt |  |  |  |  | Total payments
          HealthInsPremSlfFam |  | i | amt |  |  |  |  | Health Insurance premium - self and family
          PrevHlthChckUpSlfFam |  | i | 0..5000 |  |  |  |  | Preventive health check up - self and family
          SelfAndFamily |  | i | 0..25000 |  |  |  |  | Self and Family
          Sec80DSelfFamSrCtznHIDtls |  | o |  |  |  |  |  | Health insurance - self and family (senior citizen)
            Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dselffamsrctznhidtls-sch80dinsdtls | Health insurance - self and family (senior citizen)
              InsurerName |  | s | 1..125 | @TEXT |  |  |  | Name of the insurer
              PolicyNo |  | s | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
            TotalPayments |  | i | amt |  |  |  |  | Total payments
          HlthInsPremSlfFamSrCtzn |  | i | amt |  |  |  |  | Health Insurance premium - self and family (senior citizen)
          PrevHlthChckUpSlfFamSrCtzn |  | i | 0..5000 |  |  |  |  | Preventive health check up - self and family (senior citizen)
          MedicalExpSlfFamSrCtzn |  | i | amt |  |  |  |  | Medical expenditure - self and family (senior citizen)
          SelfAndFamilySeniorCitizen |  | i | 0..50000 |  |  |  |  | Self and Family including senior citizen
          ParentsSeniorCitizenFlag |  | s |  | @YNP | Y=Yes;N=No;P=Not claiming for Parents |  |  | Whether any one of your parents is a senior citizen?
          Sec80DParentsHIDtls |  | o |  |  |  |  |  | Health insurance - parents
            Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentshidtls-sch80dinsdtls | Health insurance - parents
              InsurerName |  | s | 1..125 | @TEXT |  |  |  | Name of the insurer
              PolicyNo |  | s | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
            TotalPayments |  | i | amt |  |  |  |  | Total payments
          HlthInsPremParents |  | i | amt |  |  |  |  | Health Insurance premium - parents
          PrevHlthChckUpParents |  | i | 0..5000 |  |  |  |  | Preventive health check up - parents
          Parents |  | i | 0..25000 |  |  |  |  | Parents
          Sec80DParentsSrCtznHIDtls |  | o |  |  |  |  |  | Health insurance - parents (senior citizen)
            Sch80DInsDtls |  | a |  |  |  |  | sec80dselffamsrctznhealth-sec80dparentssrctznhidtls-sch80dinsdtls | Health insurance - parents (senior citizen)
              InsurerName |  | s | 1..125 | @TEXT |  |  |  | Name of the insurer
              PolicyNo |  | s | 1..75 | @TEXT |  |  |  | Policy number
              HealthInsAmt |  | i | amt |  |  |  |  | Health Insurance Amount
            TotalPayments |  | i | amt |  |  |  |  | Total payments
          HlthInsPremParentsSrCtzn |  | i | amt |  |  |  |  | Health Insurance premium - parents (senior citizen)
          PrevHlthChckUpParentsSrCtzn |  | i | 0..5000 |  |  |  |  | Preventive health check up - parents (senior citizen)
          MedicalExpParentsSrCtzn |  | i | amt |  |  |  |  | Medical expenditure - parents (senior citizen)
          ParentsSeniorCitizen |  | i | 0..50000 |  |  |  |  | Parents including senior citizen
          EligibleAmountOfDedn |  | i | 0..100000 |  |  |  |  | Eligible amount of deduction u/s 80D
    Sec80DD | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80dd | 80DD - Maintenance including medical treatment of a dependent who is a person with disability
      UsrSection80DD | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80DD | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80DD | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80DD | i! | 0..125000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80DD | =Schedule80DD | o |  |  |  |  |  | Schedule 80DD
        NatureOfDisability |  | s |  |  | 1=Dependent person with disability;2=Dependent person with severe disability |  |  | Nature of disability
        TypeOfDisability |  | s |  |  | @DISABILITY_TYPE |  |  | Type of disability
        DependentType |  | s |  |  | 1=Spouse;2=Son;3=Daughter;4=Father;5=Mother;6=Brother;7=Sister |  |  | Type of dependent
        DependentPan |  | s |  | @PAN |  |  |  | PAN of the dependent
        DependentAadhaar |  | s |  | @AADHAAR |  |  |  | Aadhaar of the dependent
        Form10IAAckNum |  | s | 15..15 | @ACK10IA |  |  |  | Acknowledgement number of Form 10IA
        UDIDNum |  | s | 18..18 | @UDID |  |  |  | UDID number
        DeductionAmount |  | i | 0..125000 |  |  |  |  | Amount of deduction
    Sec80DDB | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ddb | 80DDB - Medical treatment of specified disease
      UsrSection80DDB | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80DDB | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80DDB | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80DDB | i! | 0..100000 |  |  |  |  | Amount of Eligible Deduction
      Section80DDBUsrType | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType | s |  |  | 1=Self or Dependent;2=Self or Dependent - Senior Citizen |  |  | Self or dependent
      NameOfSpecDisease80DDB | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB | s |  |  | @DISEASE_80DDB |  |  | Name of specified disease
    Sec80E | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80e | 80E - Interest on loan taken for higher education
      UsrSection80E | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80E | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80E | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80E | i! | amt |  |  |  |  | Amount of Eligible Deduction
      Schedule80E | =Schedule80E | o |  |  |  |  |  | Schedule 80E
        Schedule80EDtls |  | a |  |  |  |  | sec80e-schedule80e-schedule80edtls | Details of loan for deduction u/s 80E
          LoanTknFrom |  | s |  |  | @LOAN_FROM |  |  | Loan taken from
          BankOrInstnName |  | s | 1..125 | @TEXT |  |  |  | Name of the Bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | @LOANACC |  |  |  | Loan account number of the bank/ institution
          DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
          TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
          LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
          InterestPaid | +Interest80E | i | amt |  |  |  |  | Interest u/s 80E
        TotalInterestPaid | +TotalInterest80E | i | amt |  |  |  |  | Total interest u/s 80E
    Sec80EE | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ee | 80EE - Interest on loan taken for residential house property
      UsrSection80EE | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80EE | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80EE | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80EE | i! | 0..50000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80EE | =Schedule80EE | o |  |  |  |  |  | Schedule 80EE
        Schedule80EEDtls |  | a |  |  |  |  | sec80ee-schedule80ee-schedule80eedtls | Details of loan for deduction u/s 80EE
          LoanTknFrom |  | s |  |  | @LOAN_FROM |  |  | Loan taken from
          BankOrInstnName |  | s | 1..125 | @TEXT |  |  |  | Name of the Bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | @LOANACC |  |  |  | Loan account number of the bank/ institution
          DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
          TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
          LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
          InterestPaid | +Interest80EE | i | amt |  |  |  |  | Interest u/s 80EE
        TotalInterestPaid | +TotalInterest80EE | i | amt |  |  |  |  | Total interest u/s 80EE
    Sec80EEA | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80eea | 80EEA - Interest on loan taken for certain house property
      UsrSection80EEA | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80EEA | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80EEA | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80EEA | i! | 0..150000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80EEA | =Schedule80EEA | o |  |  |  |  |  | Schedule 80EEA
        Schedule80EEADtls |  | a |  |  |  |  | sec80eea-schedule80eea-schedule80eeadtls | Details of loan for deduction u/s 80EEA
          LoanTknFrom |  | s |  |  | @LOAN_FROM |  |  | Loan taken from
          BankOrInstnName |  | s | 1..125 | @TEXT |  |  |  | Name of the Bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | @LOANACC |  |  |  | Loan account number of the bank/ institution
          DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
          TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
          LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
          InterestPaid | +Interest80EEA | i | amt |  |  |  |  | Interest u/s 80EEA
        TotalInterestPaid | +TotalInterest80EEA | i | amt |  |  |  |  | Total interest u/s 80EEA
        PropStmpDtyVal |  | i | amt |  |  |  |  | Stamp value of residential house property
    Sec80EEB | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80eeb | 80EEB - Interest on loan taken for purchase of electric vehicle
      UsrSection80EEB | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80EEB | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80EEB | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80EEB | i! | 0..150000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80EEB | =Schedule80EEB | o |  |  |  |  |  | Schedule 80EEB
        Schedule80EEBDtls |  | a |  |  |  |  | sec80eeb-schedule80eeb-schedule80eebdtls | Details of loan for deduction u/s 80EEB
          LoanTknFrom |  | s |  |  | @LOAN_FROM |  |  | Loan taken from
          BankOrInstnName |  | s | 1..125 | @TEXT |  |  |  | Name of the Bank/ Institution from which the loan is taken
          LoanAccNoOfBankOrInstnRefNo |  | s | 1..20 | @LOANACC |  |  |  | Loan account number of the bank/ institution
          DateofLoan |  | s |  | @DATE |  |  |  | Date of sanction of loan
          TotalLoanAmt |  | i | amt |  |  |  |  | Total amount of loan
          LoanOutstndngAmt |  | i | amt |  |  |  |  | Loan outstanding as on last date of financial year
          VehicleRegNo |  | s | 1..11 | @TEXT |  |  |  | Vehicle registration number
          InterestPaid | +Interest80EEB | i | amt |  |  |  |  | Interest u/s 80EEB
        TotalInterestPaid | +TotalInterest80EEB | i | amt |  |  |  |  | Total interest u/s 80EEB
    Sec80G | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80g | 80G - Donations to certain funds, charitable institutions, etc.
      UsrSection80G_Unused | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80G | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80G | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80G | i! | amt |  |  |  |  | Amount of Eligible Deduction
      Schedule80GAllinOne | NA | o |  |  |  |  |  | Schedule 80G
        DoneeWithPan | NA_Array>Schedule80G.DoneeWithPan | a | 1..0 |  |  |  | sec80g-schedule80gallinone-doneewithpan | Details of donations
          DonationType_Dummy1 | NA_Dummy | s |  |  | @DONATION_TYPE |  |  | Type of donation
          QualifyingLimit_Dummy1 | NA_Dummy | s |  |  | Y=Yes;N=No | 3 |  | Qualifying limit
          DonationEntitled_Dummy1 | NA_Dummy | s |  |  | 100=100%;50=50% | 3 |  | Donation entitled
          DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
          DoneeWithPanName |  | s | 1..125 | @TEXT |  |  |  | Name of Donee
          AddressDetail |  | o |  |  |  |  |  | Address of Donee
            AddrDetail |  | s | 1..200 | @TEXT |  |  |  | Address
            CityOrTownOrDistrict |  | s | 1..50 | @TEXT |  |  |  | City/Town/District
            StateCode |  | s |  |  | @STATE |  |  | State
            PinCode |  | i | 100000..999999 | @PIN |  |  |  | PIN Code
          ArnNbr |  | s | 0..25 | @ARN |  |  |  | ARN (Donation reference number)
          GrpAmt | NA | o |  |  |  |  |  | Amount of donation
            DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
            DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
            TransactionRefNum |  | s | 1..50 | @TXNREF |  |  |  | Transaction Reference number/Cheque number/IMPS/NEFT/RTGS
            IFSCCode |  | s |  | @IFSC |  |  |  | IFSC of your bank from which donation is made
            DonationAmt |  | i | amt |  |  |  |  | Total donation
            EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible amount of donation
        Total_Donations | NA | o |  |  |  |  |  | Total donations
          Don100Percent | =Schedule80G.Don100Percent | o |  |  |  |  |  | Donations entitled for 100% deduction without qualifying limit
            TotDon100PercentCash |  | i | amt |  |  |  |  | Total donation in cash
            TotDon100PercentOtherMode |  | i | amt |  |  |  |  | Total donation in other mode
            TotDon100Percent |  | i | amt |  |  |  |  | Total donation
            TotEligibleDon100Percent |  | i | amt |  |  |  |  | Total eligible amount of donation
          Don50PercentNoApprReqd | =Schedule80G.Don50PercentNoApprReqd | o |  |  |  |  |  | Donations entitled for 50% deduction without qualifying limit
            TotDon50PercentNoApprReqdCash |  | i | amt |  |  |  |  | Total donation in cash
            TotDon50PercentNoApprReqdOtherMode |  | i | amt |  |  |  |  | Total donation in other mode
            TotDon50PercentNoApprReqd |  | i | amt |  |  |  |  | Total donation
            TotEligibleDon50Percent |  | i | amt |  |  |  |  | Total eligible amount of donation
          Don100PercentApprReqd | =Schedule80G.Don100PercentApprReqd | o |  |  |  |  |  | Donations entitled for 100% deduction subject to qualifying limit
            TotDon100PercentApprReqdCash |  | i | amt |  |  |  |  | Total donation in cash
            TotDon100PercentApprReqdOtherMode |  | i | amt |  |  |  |  | Total donation in other mode
            TotDon100PercentApprReqd |  | i | amt |  |  |  |  | Total donation
            TotEligibleDon100PercentApprReqd |  | i | amt |  |  |  |  | Total eligible amount of donation
          Don50PercentApprReqd | =Schedule80G.Don50PercentApprReqd | o |  |  |  |  |  | Donations entitled for 50% deduction subject to qualifying limit
            TotDon50PercentApprReqdCash |  | i | amt |  |  |  |  | Total donation in cash
            TotDon50PercentApprReqdOtherMode |  | i | amt |  |  |  |  | Total donation in other mode
            TotDon50PercentApprReqd |  | i | amt |  |  |  |  | Total donation
            TotEligibleDon50PercentApprReqd |  | i | amt |  |  |  |  | Total eligible amount of donation
          AllDonationsTotal | NA | o |  |  |  |  |  | Total of all donations
            TotalDonationsUs80GCash | =Schedule80G.TotalDonationsUs80GCash | i | amt |  |  |  |  | Total donations in cash
            TotalDonationsUs80GOtherMode | =Schedule80G.TotalDonationsUs80GOtherMode | i | amt |  |  |  |  | Total donations in other mode
            TotalDonationsUs80G | =Schedule80G.TotalDonationsUs80G | i | amt |  |  |  |  | Total donations
            TotalEligibleDonationsUs80G | =Schedule80G.TotalEligibleDonationsUs80G | i | amt |  |  |  |  | Total eligible amount of donations
      TotEligibleDon100Percent_Dummy1 | NA_Dummy | i | amt |  |  |  |  | Donations entitled for 100% deduction without qualifying limit
      TotEligibleDon50Percent_Dummy1 | NA_Dummy | i | amt |  |  |  |  | Donations entitled for 50% deduction without qualifying limit
      TotEligibleDon100PercentApprReqd_Dummy1 | NA_Dummy | i | amt |  |  |  |  | Donations entitled for 100% deduction subject to qualifying limit
      TotEligibleDon50PercentApprReqd_Dummy1 | NA_Dummy | i | amt |  |  |  |  | Donations entitled for 50% deduction subject to qualifying limit
    Sec80GG | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80gg | 80GG - Rent paid
      UsrSection80GG | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80GG | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80GG | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80GG | i! | 0..60000 |  |  |  |  | Amount of Eligible Deduction
      Form10BAAckNum | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Form10BAAckNum | s | 15..15 | @ACK10BA |  |  |  | Acknowledgement number of Form 10BA
    Sec80GGA | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80gga | 80GGA - Certain donations for scientific research or rural development
      UsrSection80GGA | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80GGA | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80GGA | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80GGA | i! | amt |  |  |  |  | Amount of Eligible Deduction
      Schedule80GGACust | NA | o |  |  |  |  |  | Schedule 80GGA
        Schedule80GGATable | =Schedule80GGA | o |  |  |  |  |  | Details of donations for scientific research or rural development
          DonationDtlsSciRsrchRuralDev |  | a |  |  |  |  | schedule80ggacust-schedule80ggatable-donationdtlsscirsrchruraldev | Details of donations for scientific research or rural development
            RelevantClauseUndrDedClaimed |  | s |  |  | @GGA_CLAUSE |  |  | Relevant clause under which deduction is claimed
            NameOfDonee |  | s | 1..125 | @TEXT |  |  |  | Name of Donee
            DoneePAN |  | s |  | @PAN |  |  |  | PAN of Donee
            AddressDetail |  | o |  |  |  |  |  | Address of Donee
              AddrDetail |  | s | 1..200 | @TEXT |  |  |  | Address
              CityOrTownOrDistrict |  | s | 1..50 | @TEXT |  |  |  | City/Town/District
              StateCode |  | s |  |  | @STATE |  |  | State
              PinCode |  | i | 100000..999999 | @PIN |  |  |  | PIN Code
            Grp2 | NA | o |  |  |  |  |  | Amount of donation
              DonationAmtCash |  | i | amt |  |  |  |  | Donation in cash
              DonationAmtOtherMode |  | i | amt |  |  |  |  | Donation in other mode
              DonationAmt |  | i | amt |  |  |  |  | Total donation
              EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible amount of donation
          Sch80GGATotal | NA | o |  |  |  |  |  | Total donations
            DonationDtlsSciRsrchRuralDev_Total | NA | o |  |  |  |  |  | Total donations
              TotalDonationAmtCash80GGA |  | i | amt |  |  |  |  | Total donation in cash
              TotalDonationAmtOtherMode80GGA |  | i | amt |  |  |  |  | Total donation in other mode
              TotalDonationsUs80GGA |  | i | amt |  |  |  |  | Total donations
              TotalEligibleDonationAmt80GGA |  | i | amt |  |  |  |  | Total eligible amount of donations
        TotalEligibleDonationAmt80GGA_Dummy2 | NA_Dummy | i | amt |  |  |  |  | Total eligible amount of donations u/s 80GGA
    Sec80GGC | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ggc | 80GGC - Contributions to political parties
      UsrSection80GGC | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80GGC | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80GGC | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80GGC | i! | amt |  |  |  |  | Amount of Eligible Deduction
      Schedule80GGC | =Schedule80GGC | o |  |  |  |  |  | Schedule 80GGC
        Schedule80GGCDetails |  | a |  |  |  |  | sec80ggc-schedule80ggc-schedule80ggcdetails | Details of contributions to political parties
          DonationDate |  | s |  | @DATE |  |  |  | Date of contribution
          ContributionAmountGrp | NA | o |  |  |  |  |  | Amount of contribution
            DonationAmtCash |  | i | amt |  |  |  |  | Contribution in cash
            DonationAmtOtherMode |  | i | amt |  |  |  |  | Contribution in other mode
            DonationAmt |  | i | amt |  |  |  |  | Total contribution
            EligibleDonationAmt |  | i | amt |  |  |  |  | Eligible amount of contribution
          PoliticalPartyName |  | s | 1..125 | @TEXT |  |  |  | Name of the Political Party
          PoliticalPartyPAN |  | s |  | @PAN |  |  |  | PAN of the Political Party
          TransactionRefNum |  | s | 1..50 | @TXNREF |  |  |  | Transaction Reference number/Cheque number/IMPS/NEFT/RTGS
          IFSCCode |  | s |  | @IFSC |  |  |  | IFSC of your bank from which contribution is made
        TotalDonationAmtCash80GGC |  | i | amt |  |  |  |  | Total contribution in cash
        TotalDonationAmtOtherMode80GGC |  | i | amt |  |  |  |  | Total contribution in other mode
        TotalDonationsUs80GGC |  | i | amt |  |  |  |  | Total contributions
        TotalEligibleDonationAmt80GGC |  | i | amt |  |  |  |  | Total eligible amount of contributions
        TotalContribution_Dummy1 | =TotalContribution_Dummy1 | s |  |  |  |  |  | Total contribution
    Sec80TTA | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80tta | 80TTA - Interest on deposits in savings account
      UsrSection80TTA | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80TTA | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80TTA | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80TTA | i! | 0..10000 |  |  |  |  | Amount of Eligible Deduction
    Sec80TTB | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80ttb | 80TTB - Interest on deposits in case of senior citizens
      UsrSection80TTB | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80TTB | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80TTB | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80TTB | i! | 0..50000 |  |  |  |  | Amount of Eligible Deduction
    Sec80U | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80u | 80U - In case of a person with disability
      UsrSection80U | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80U | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80U | =ITR1_IncomeDeductions.DeductUndChapVIA.Section80U | i! | 0..125000 |  |  |  |  | Amount of Eligible Deduction
      Schedule80U | =Schedule80U | o |  |  |  |  |  | Schedule 80U
        NatureOfDisability |  | s |  |  | 1=Self with disability;2=Self with severe disability |  |  | Nature of disability
        TypeOfDisability |  | s |  |  | @DISABILITY_TYPE |  |  | Type of disability
        Form10IAAckNum |  | s | 15..15 | @ACK10IA |  |  |  | Acknowledgement number of Form 10IA
        UDIDNum |  | s | 18..18 | @UDID |  |  |  | UDID number
        DeductionAmount |  | i | 0..125000 |  |  |  |  | Amount of deduction
    Sec80CCH | NA | o! |  |  |  |  | total_deductions-schedulevia-sec80cch | 80CCH - Contribution to Agnipath Scheme
      UsrSection80CCH | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.AnyOthSec80CCH | i! | amt |  |  |  |  | Amount of Expenditure / Claimed
      SysSection80CCH | =ITR1_IncomeDeductions.DeductUndChapVIA.AnyOthSec80CCH | i! | amt |  |  |  |  | Amount of Eligible Deduction
    AnyOthDeduct_Dummy1 | NA | o |  |  |  |  | total_deductions-schedulevia-anyothdeduct_dummy1 | Any other deduction
      UsrSection_Dummy1 | NA | i | amt |  |  |  |  | Amount claimed
      SysSection_Dummy1 | NA | i | amt |  |  |  |  | Amount eligible
  TotChapVIADeduct | NA | o! |  |  |  |  |  | Total deductions under Chapter VI-A
    UsrDeductUndChapVIA | NA | o! |  |  |  |  |  | Total deductions claimed
      TotalChapVIADeductions | =ITR1_IncomeDeductions.UsrDeductUndChapVIA.TotalChapVIADeductions | i! | amt |  |  |  |  | Total deductions claimed
    DeductUndChapVIA | NA | o! |  |  |  |  |  | Total deductions eligible
      TotalChapVIADeductions | =ITR1_IncomeDeductions.DeductUndChapVIA.TotalChapVIADeductions | i! | amt |  |  |  |  | Total deductions eligible
`;

const D = 'ScheduleVIA.';
const ACK_VALID = 'Please enter a valid Acknowledgement number of Form 10IA';
// Own texts of the deduction fields; the deduction rules add their numbered messages.
export const MESSAGES_Total_Deductions: Record<string, FieldMessagesSpec> = {
  [`${D}PRANNum.PRANNumDtls.PRANNum`]: {
    b: { 0: 'PRAN no. shall be mandatory if deduction u/s 80CCD(1) or 80CCD(1B) is claimed', 3: 'Please enter a valid 12 digit PRAN' },
  },
  [`${D}Sec80DD.Schedule80DD.TypeOfDisability`]: { b: { 0: "Selection of ''Type of disability'' in schedule 80DD is mandatory." } },
  [`${D}Sec80DD.Schedule80DD.Form10IAAckNum`]: { b: { 0: 'Please provide Acknowledgement of Form 10IA in schedule 80DD', 3: ACK_VALID } },
  [`${D}Sec80U.Schedule80U.TypeOfDisability`]: { b: { 0: "Selection of 'Type of disability' in schedule 80U is mandatory." } },
  [`${D}Sec80U.Schedule80U.Form10IAAckNum`]: { b: { 0: 'Please provide Acknowledgement of Form 10IA in schedule 80U', 3: ACK_VALID } },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.DoneePAN`]: { b: { 0: 'Please enter PAN of Donee' } },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.DoneeWithPanName`]: { b: { 0: 'Please enter name of Donee' } },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.AddressDetail.AddrDetail`]: { b: { 0: 'Please enter address of Donee' } },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.AddressDetail.CityOrTownOrDistrict`]: { b: { 0: 'Please enter city/town/district of Donee' } },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.AddressDetail.StateCode`]: { b: { 0: 'Please select the state of Donee' } },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.AddressDetail.PinCode`]: {
    b: { 0: 'Please enter pin code of Donee', 1: 'Please enter a 6 digit valid Pin Code', 2: 'Please enter a 6 digit valid Pin Code', 3: 'Please enter a 6 digit valid Pin Code' },
  },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.GrpAmt.TransactionRefNum`]: {
    b: { 0: 'please enter "Transaction Reference number/Cheque number/IMPS/NEFT/RTGS" of Contribution  transaction' },
  },
  [`${D}Sec80G.Schedule80GAllinOne.DoneeWithPan.GrpAmt.IFSCCode`]: { b: { 0: 'please enter ""your bank IFSC from which Contribution  is made""' } },
  [`${D}Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.RelevantClauseUndrDedClaimed`]: { b: { 0: 'Please select relevant clause from Drop-Down' } },
  [`${D}Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.NameOfDonee`]: { b: { 0: 'Please enter name of Donee' } },
  [`${D}Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.DoneePAN`]: { b: { 0: 'Please enter PAN of Donee.' } },
  [`${D}Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.AddressDetail.AddrDetail`]: { b: { 0: 'Please enter address of Donee' } },
  [`${D}Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.AddressDetail.CityOrTownOrDistrict`]: { b: { 0: 'Please enter city/town/district of Donee' } },
  [`${D}Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode`]: { b: { 0: 'Please select the state of Donee' } },
  [`${D}Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.AddressDetail.PinCode`]: {
    b: { 0: 'Please enter pin code of Donee', 1: 'Please enter a 6 digit valid Pin Code', 2: 'Please enter a 6 digit valid Pin Code', 3: 'Please enter a 6 digit valid Pin Code' },
  },
  [`${D}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.DonationDate`]: {
    b: { 0: 'please select "date"' },
    v: ["The date can't be before 01/04/2025", "The date can't be after 31/03/2026"],
  },
  [`${D}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.PoliticalPartyName`]: { b: { 0: 'Please enter name of Political Party in schedule 80GGC' } },
  [`${D}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.PoliticalPartyPAN`]: { b: { 0: 'Please enter PAN of  Political Party in schedule 80GGC' } },
  [`${D}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.TransactionRefNum`]: {
    b: { 0: 'please enter "Transaction Reference number/Cheque number/IMPS/NEFT/RTGS" of contribution transaction' },
  },
  [`${D}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.IFSCCode`]: { b: { 0: 'please enter "your bank IFSC from which contribution is made"' } },
  [`${D}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.ContributionAmountGrp.DonationAmtCash`]: {
    b: { 0: 'Enter the amount of contribution either in field "contribution in cash" or "contribution in other mode in schedule 80GGC"' },
  },
  [`${D}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.ContributionAmountGrp.DonationAmtOtherMode`]: {
    b: { 0: 'Enter the amount of contribution either in field "contribution in cash" or "contribution in other mode"' },
  },
  ...Object.fromEntries(
    ['PrevHlthChckUpSlfFam', 'PrevHlthChckUpSlfFamSrCtzn', 'PrevHlthChckUpParents', 'PrevHlthChckUpParentsSrCtzn'].map((k) => [
      `${D}Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.${k}`,
      { v: ['Amount of preventive health check up claimed for self and family and/or parents cannot exceed Rs. 5000'] },
    ]),
  ),
  [`${D}Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag`]: {
    v: ['If Self and Family is a senior citizen then Parents cannot be Non Senior Citizen.'],
    w: ['You are not a senior citizen as per the date of birth. Please choose Yes option only if your spouse is a senior citizen'],
  },
  [`${D}Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag`]: {
    v: ['If Self and Family is a senior citizen then Parents cannot be Non Senior Citizen.'],
  },
};
