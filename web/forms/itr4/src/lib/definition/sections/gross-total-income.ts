// Gross_Total_Income: presumptive business and professional income, salary
// with Schedule 10(13A), house property, other sources and the two totals.
const HP = 'IncomeDeductions.PropertyDetails';
const OS = 'IncomeDeductions.OthersInc.OthersIncDtlsOthSrc';
const SAL = 'IncomeDeductions';

export const TABLE_Gross_Total_Income = `
Gross_Total_Income | =Gross_Total_Income | o! | | | | | gross_total_income | Gross Total Income
  Income_From_BP | NA | o | | | | | gross_total_income-income_from_bp | B1. Income from Business & Profession
    WarningDummy1 | NA | s | 0..288000 | | | | | We have pre-filled few details from your last year return. You are required to provide the details of amounts in order to consider the business/professional income.
    P44ADObject | NA | o | | | | | | Presumptive Income from Business u/s 44AD
      NatOfBus44AD | =ScheduleBP.NatOfBus44AD | a | | | | | | COMPUTATION OF PRESUMPTIVE BUSINESS INCOME UNDER SECTION 44AD
        NameOfBusiness | =ScheduleBP.NatOfBus44AD.NameOfBusiness | s! | 1..75 | @TEXT | | | | Name of Business
        CodeAD | =ScheduleBP.NatOfBus44AD.CodeAD | s! | | @TEXT | @BUS_44AD | | | Business Code
        Description | =ScheduleBP.NatOfBus44AD.Description | s | 0..75 | @TEXT | | | | Description
      PersumptiveInc44AD | NA | o | | | | | | Presumptive income under section 44AD
        Grp1 | NA | o | | | | | | Gross Turnover or Gross Receipts
          GrsTotalTrnOver | =ScheduleBP.PersumptiveInc44AD.GrsTotalTrnOver | i | 0..30000000000000000 | | | | | E1. Gross Turnover or Gross Receipts (E1 limited to Rs.2 Crores, however if [E1b + E1c] is less than or equal to 5% of E1 then the limit under E1 is extended to Rs.3 Crores.)
          GrsTrnOverBank | =ScheduleBP.PersumptiveInc44AD.GrsTrnOverBank | i | 0..30000000 | | | | | a. Through a/c payee cheque or a/c payee bank draft or bank electronic clearing system or prescribed electronic modes received before specified date
          GrsTotalTrnOverInCash | =ScheduleBP.PersumptiveInc44AD.GrsTotalTrnOverInCash | i | 0..30000000 | | | | | b. Receipts in Cash
          GrsTrnOverAnyOthMode | =ScheduleBP.PersumptiveInc44AD.GrsTrnOverAnyOthMode | i | 0..30000000 | | | | | c. Any mode other than a and b
        Grp2 | NA | o | | | | | | E2. Presumptive Income under section 44AD
          PersumptiveInc44AD6Per | =ScheduleBP.PersumptiveInc44AD.PersumptiveInc44AD6Per | i | 0..30000000 | | | | | a. 6% of E1a or the amount claimed to have been earned, whichever is higher
          PersumptiveInc44AD8Per | =ScheduleBP.PersumptiveInc44AD.PersumptiveInc44AD8Per | i | 0..30000000 | | | | | b. 8% of (E1b+E1c) or the amount claimed to have been earned, whichever is higher
          TotPersumptiveInc44AD | =ScheduleBP.PersumptiveInc44AD.TotPersumptiveInc44AD | i | 0..30000000 | | | | | c. Total (a + b)
        Dummy_note1 | =Dummy_note1 | i | 0.. | | | | | Note 1: If income is less than the above percentage of Gross Receipts, it is mandatory to have a tax audit under 44AB and other ITR, as applicable, has to be filed. Note 2- If the provisions of section 44AD(4) are applicable to the assessee and his total income exceeds the maximum amount which is not chargeable to tax, then, it is mandatory to keep and maintain such books of account and other documents as required under sub-section (2) of section 44AA and to have a tax audit under section 44AB, and other ITR, as applicable, has to be filed.
    P44ADAObject | NA | o | | | | | | Presumptive Income from Profession u/s 44ADA
      NatOfBus44ADA | =ScheduleBP.NatOfBus44ADA | a | | | | | | COMPUTATION OF PRESUMPTIVE INCOME FROM PROFESSIONS UNDER SECTION 44ADA
        NameOfBusiness | =ScheduleBP.NatOfBus44ADA.NameOfBusiness | s! | 1..75 | @ANY75 | | | | Name of Business/Profession
        CodeADA | =ScheduleBP.NatOfBus44ADA.CodeADA | s! | | @TEXT | @BUS_44ADA | | | Business Code
        Description | =ScheduleBP.NatOfBus44ADA.Description | s | 0..75 | @TEXT | | | | Description
      PersumptiveInc44ADA | NA | o | | | | | | Presumptive income under section 44ADA
        GrsReceipt | =ScheduleBP.PersumptiveInc44ADA.GrsReceipt | i | 0..7500000000000000 | | | 1 | | E3. Gross Receipts (E3 limited to Rs.50 Lakhs, however if [E3b + E3c] is less than or equal to 5% of E3 then limit under E3 is extended to Rs.75 Lakhs.)
        GrsTrnOverBank44ADA | =ScheduleBP.PersumptiveInc44ADA.GrsTrnOverBank44ADA | i | 0..7500000 | | | | | a. Through a/c payee cheque or a/c payee bank draft or bank electronic clearing system or prescribed electronic modes received before specified date
        GrsTotalTrnOverInCash44ADA | =ScheduleBP.PersumptiveInc44ADA.GrsTotalTrnOverInCash44ADA | i | 0..7500000 | | | | | b. Receipts in Cash
        GrsTrnOverAnyOthMode44ADA | =ScheduleBP.PersumptiveInc44ADA.GrsTrnOverAnyOthMode44ADA | i | 0..7500000 | | | | | c. Any mode other than a and b
        TotPersumptiveInc44ADA | =ScheduleBP.PersumptiveInc44ADA.TotPersumptiveInc44ADA | i | 0..7500000 | | | | | E4. Presumptive Income under section 44ADA (50% of E3) or the amount claimed to have been earned, whichever is higher
        Note_Dummy | NA_Dummy | i | 0.. | | | | | Note: If income is less than 50% of Gross Receipts, it is mandatory to have a tax audit under 44AB and other ITR, as applicable, has to be filed.
    P44AEObject | NA | o | | | | | | Presumptive Income from Goods Carriage u/s 44AE
      NatOfBus44AE | =ScheduleBP.NatOfBus44AE | a | | | | | | COMPUTATION OF PRESUMPTIVE INCOME FROM GOODS CARRIAGES UNDER SECTION 44AE
        NameOfBusiness | =ScheduleBP.NatOfBus44AE.NameOfBusiness | s! | 1..75 | @TEXT | | | | Name of Business
        CodeAE | =ScheduleBP.NatOfBus44AE.CodeAE | s! | | @TEXT | @BUS_44AE | | | Business Code
        Description | =ScheduleBP.NatOfBus44AE.Description | s | 0..75 | @TEXT | | | | Description
      GoodsDtlsUs44AE | =ScheduleBP.GoodsDtlsUs44AE | a | 0..10 | | | | | Details of Goods Carriage owned/ leased / hired by you
        RegNumberGoodsCarriage | =ScheduleBP.GoodsDtlsUs44AE.RegNumberGoodsCarriage | s! | 1..11 | @SHORT_TEXT | | | | Registration No. of goods carriage
        OwnedLeasedHiredFlag | =ScheduleBP.GoodsDtlsUs44AE.OwnedLeasedHiredFlag | s! | | | @OWNERSHIP | | | Whether owned/leased/hired
        TonnageCapacity | =ScheduleBP.GoodsDtlsUs44AE.TonnageCapacity | i! | 0..100 | | | | | Tonnage capacity of goods carriage (in MT)
        HoldingPeriod | =ScheduleBP.GoodsDtlsUs44AE.HoldingPeriod | i! | 1..12 | | | | | Number of months for which goods carriage was owned/leased/hired by assessee
        PresumptiveIncome | =ScheduleBP.GoodsDtlsUs44AE.PresumptiveIncome | i! | 7500..99999999999999 | | | | | Presumptive Income u/s 44AE for the goods carriage
      PersumptiveInc44AE | NA | o | | | | | | Presumptive income under section 44AE
        TotPersumInc44AE | =ScheduleBP.PersumptiveInc44AE.TotPersumInc44AE | i | 0.. | | | | | E5. Presumptive Income from Goods Carriage under section 44AE [total of column (5)]
        SalInterestByFirm | =ScheduleBP.PersumptiveInc44AE.SalInterestByFirm | i | 0.. | | | | | E6. Salary and interest paid to the partners
        TotalPersumptiveInc | =ScheduleBP.PersumptiveInc44AE.TotalPersumptiveInc | i | 0.. | | | | | E7. Presumptive Income u/s 44AE (E5 − E6)
    IncChargeableUnderBus | =ScheduleBP.PersumptiveInc44AE.IncChargeableUnderBus | i | 0.. | | | | | E8. Income chargeable under Business or Profession (E2c+ E4+ E7)
  Income_From_Salary | NA | o! | | | | | gross_total_income-income_from_salary | B2. Income from Salary
    Dummy1_warning | NA_Dummy | i | | | | | | We have pre-filled this value from Form-16/ AIS (Annual Information Statement) wherever applicable
    GrossSalary | =${SAL}.GrossSalary | i | 0.. | | | | | i. Gross salary (ia + ib + ic)
    NatureOfSalary | =${SAL}.Salary | i | 0.. | | | | | a. Salary as per section 17(1)
    PerquisitesValue | =${SAL}.PerquisitesValue | i | 0.. | | | | | b. Value of perquisites as per section 17(2)
    ProfitsInSalary | =${SAL}.ProfitsInSalary | i | 0.. | | | | | c. Profit in lieu of salary as per section 17(3)
    TotalAllwncExemptUs10 | =${SAL}.AllwncExemptUs10.TotalAllwncExemptUs10 | i | 0.. | | | | | ii. Less: Allowances to the extent exempt u/s 10 (Ensure that it is included in salary income u/s 17(1)/17(2)/17(3))
    AllwncExemptUs10Dtls | =${SAL}.AllwncExemptUs10.AllwncExemptUs10Dtls | a | | | | | | Allowances to the extent exempt u/s 10
      SalNatureDesc | =${SAL}.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc | s! | | @TEXT | @SAL_NATURE | | | Nature of Exempt Allowance
      SalOthAmount | =${SAL}.AllwncExemptUs10.AllwncExemptUs10Dtls.SalOthAmount | i! | 0.. | | | | | Amount
    ScheduleEA10_13A | NA | o | | | | | | Schedule-10(13A) House rent allowance (HRA)
      Placeofwork | =ScheduleEA10_13A.Placeofwork | s! | | | @PLACE_OF_WORK | | | 1. Place of Residence
      ActlHRARecv | =ScheduleEA10_13A.ActlHRARecv | i! | 0.. | | | | | 2. Actual HRA received (A)
      ActlRentPaid | =ScheduleEA10_13A.ActlRentPaid | i! | 0.. | | | | | 3. Actual Rent paid
      DtlsSalUsSec171 | =ScheduleEA10_13A.DtlsSalUsSec171 | i! | 0.. | | | | | 4. Details of Salary as per section 17(1)
      BasicSalary | =ScheduleEA10_13A.BasicSalary | i! | 0.. | | | | | 4a. Basic Salary
      DearnessAllwnc | =ScheduleEA10_13A.DearnessAllwnc | i | 0.. | | | | | 4b. Dearness Allowance
      ActlRentPaid10Per | =ScheduleEA10_13A.ActlRentPaid10Per | i! | 0.. | | | | | 5. Actual rent paid-10% of salary (B) (3-10% of 4)
      Sal40Or50Per | =ScheduleEA10_13A.Sal40Or50Per | i! | 0.. | | | | | 6. 50% /40% of salary (C)
      EligbleExmpAllwncUs13A | =ScheduleEA10_13A.EligbleExmpAllwncUs13A | i! | 0.. | | | | | 7. Eligible Exempt Allowance u/s 10(13A)
    NetSalary | =${SAL}.NetSalary | i | 0.. | | | | | iii. Net Salary (i − ii)
    DeductionUs16 | =${SAL}.DeductionUs16 | i | 0.. | | | | | iv. Deduction u/s 16 (iva + ivb + ivc)
    DeductionUs16ia | =${SAL}.DeductionUs16ia | i | 0..75000 | | | | | a. Standard deduction u/s 16(ia)
    EntertainmentAlw16ii | =${SAL}.EntertainmntalwncUs16ii | i | 0..5000 | | | | | b. Entertainment allowance u/s 16(ii)
    ProfessionalTaxUs16iii | =${SAL}.ProfessionalTaxUs16iii | i | 0..5000 | | | | | c. Professional tax u/s 16(iii)
    IncomeFromSal | =${SAL}.IncomeFromSal | i | 0.. | | | | | v. Income Chargeable under the head 'Salaries' (iii − iv)
  Income_From_HP | NA | o! | | | | | | B3. Income from House Property
    Dummy1_warning | NA_Dummy | i | | | | | | We have pre-filled this value from Form-16/ AIS (Annual Information Statement) wherever applicable. You are required to provide the breakup in order to consider this amount.
    PropertyDetails | =${HP} | a | 0..2 | | | | gross_total_income-income_from_hp-propertydetails | Details of Income from House Property
      HPSNo | =${HP}.HPSNo | i! | 0.. | | | | | Serial number
      AddressDetailWithZipCode | NA | o! | | | | | | Address of property
        AddrDetail | =${HP}.AddressDetailWithZipCode.AddrDetail | s! | 1..50 | @TEXT | | | | Address
        CityOrTownOrDistrict | =${HP}.AddressDetailWithZipCode.CityOrTownOrDistrict | s! | 1..50 | @TEXT | | | | Town/ City
        StateCode | =${HP}.AddressDetailWithZipCode.StateCode | s! | | | @STATE | | | State
        CountryCode | =${HP}.AddressDetailWithZipCode.CountryCode | s! | | | @COUNTRY | | | Country
        PinCode | =${HP}.AddressDetailWithZipCode.PinCode | i | 100000..999999 | @PIN | | | | PIN Code
        ZipCode | =${HP}.AddressDetailWithZipCode.ZipCode | s | 1..8 | @TEXT | | | | ZIP Code
      PropertyOwner | =${HP}.PropertyOwner | s! | | | @PROPERTY_OWNER | | | Owner of the Property
      PropertyOwnerOther | =${HP}.PropertyOwnerOther | s | 1..50 | @OWNER_OTHER | | | | Description
      PropCoOwnedFlg | =${HP}.PropCoOwnedFlg | s! | | | @YES_NO | | | Is the property co-owned (if “YES” please enter following details)
      AsseseeShareProperty | =${HP}.AsseseeShareProperty | n | 0..100 | | | | | Your percentage of share in the Property(%)
      CoOwners | =${HP}.CoOwners | a | | | | | | Co-Owners Details
        CoOwnersSNo | =${HP}.CoOwners.CoOwnersSNo | i! | 0.. | | | 3 | | Serial number
        NameCoOwner | =${HP}.CoOwners.NameCoOwner | s! | 1..125 | @TEXT | | | | Name of Other Co-owner(s)
        PAN_CoOwner | =${HP}.CoOwners.PAN_CoOwner | s | 0..10 | @PAN | | | | PAN of Other Co-owner(s)
        Aadhaar_CoOwner | =${HP}.CoOwners.Aadhaar_CoOwner | s | 0..12 | @AADHAAR | | | | Aadhaar No. of Other Co-owner(s)
        PercentShareProperty | =${HP}.CoOwners.PercentShareProperty | n | 0..100 | | | | | Percentage share of other co-owner(s) in property (%)
      IfLetOut | =${HP}.ifLetOut | s! | | | @LET_OUT | | | Type of House property
      TenantDetails | =${HP}.TenantDetails | a | | | | | | Tenant Details
        TenantSNo | =${HP}.TenantDetails.TenantSNo | i! | 1..99999999999999 | | | 3 | | Serial number
        NameofTenant | =${HP}.TenantDetails.NameofTenant | s | 1..125 | @TEXT | | | | Name(s) of Tenant (if let out)
        PANofTenant | =${HP}.TenantDetails.PANofTenant | s | 10..10 | @PAN | | | | PAN of Tenant(s) (if available)
        AadhaarofTenant | =${HP}.TenantDetails.AadhaarofTenant | s | 0..12 | @AADHAAR | | | | Aadhaar No. of Tenant(s) (if available)
        PANTANofTenant | =${HP}.TenantDetails.PANTANofTenant | s | 10..10 | @PAN_TAN | | | | PAN/TAN of Tenant(s) (if TDS credit is claimed)
      Rentdetails | =Rentdetails | o | | | | | | Rent details
        AnnualLetableValue | =${HP}.Rentdetails.AnnualLetableValue | i! | 0.. | | | | | a. Gross rent received/ receivable/ lettable value during the year
        RentNotRealized | =${HP}.Rentdetails.RentNotRealized | i | 0.. | | | | | b. The amount of rent which cannot be realized
        LocalTaxes | =${HP}.Rentdetails.LocalTaxes | i | 0.. | | | | | c. Tax paid to local authorities
        TotalUnrealizedAndTax | =${HP}.Rentdetails.TotalUnrealizedAndTax | i! | 0.. | | | | | d. Total (1b + 1c)
        BalanceALV | =${HP}.Rentdetails.BalanceALV | i! | 0.. | | | | | e. Annual Value (1a – 1d) (nil, if self -occupied etc. as per section 23(2)of the Act)
        AnnualOfPropOwned | =${HP}.Rentdetails.AnnualOfPropOwned | i! | 0.. | | | | | f. Annual value of the property owned (own percentage share x 1e)
        ThirtyPercentOfBalance | =${HP}.Rentdetails.ThirtyPercentOfBalance | i! | 0.. | | | | | g. 30% of Annual Value (30% *1f)
        IntOnBorwCap | =${HP}.Rentdetails.IntOnBorwCap | i! | 0.. | | | | | h. Interest payable on borrowed capital
        ScheduleUs24B | NA | o | | | | | | Section 24(b) - Interest on borrowed capital
          ScheduleUs24BDtls | =${HP}.Rentdetails.Section24B.Section24BDtls | a! | | | | | | Section 24(b) - Interest on borrowed capital
            LoanTknFrom | =${HP}.Rentdetails.Section24B.Section24BDtls.LoanTknFrom | s! | | | @LOAN_FROM_HP | | | i. Loan taken from
            BankOrInstnName | =${HP}.Rentdetails.Section24B.Section24BDtls.BankOrInstnName | s! | 1..125 | @TEXT | | | | ii. Name of the bank / Institution / Person from which the loan is taken
            LoanAccNoOfBankOrInstnRefNo | =${HP}.Rentdetails.Section24B.Section24BDtls.LoanAccNoOfBankOrInstnRefNo | s! | 1..20 | @LOAN_ACC_HP | | | | iii. Loan Account number of the Bank/ Institution
            DateofLoan | =${HP}.Rentdetails.Section24B.Section24BDtls.DateofLoan | s! | | @DATE | | | | iv. Date of sanction of loan
            TotalLoanAmt | =${HP}.Rentdetails.Section24B.Section24BDtls.TotalLoanAmt | i! | 1..99999999999999 | | | | | v. Total amount of loan
            LoanOutstndngAmt | =${HP}.Rentdetails.Section24B.Section24BDtls.LoanOutstndngAmt | i! | 0.. | | | | | vi. Loan outstanding as on last date of financial year
            InterestUs24B | =${HP}.Rentdetails.Section24B.Section24BDtls.InterestUs24B | i! | 1..99999999999999 | | | | | vii. Interest on Borrowed capital u/s 24(b)
          TotalInterestUs24B | =${HP}.Rentdetails.Section24B.TotalInterestUs24B | i! | 0.. | | | | | Total of Interest on Borrowed capital u/s 24(b)
        TotalDeduct | =${HP}.Rentdetails.TotalDeduct | i! | 0.. | | | | | i. Total (1g+1h)
        ArrearsUnrealizedRentRcvd | =${HP}.Rentdetails.ArrearsUnrealizedRentRcvd | i | 0.. | | | | | j. Arrears/Unrealized rent received during the year less 30%
        IncomeOfHP | =${HP}.Rentdetails.IncomeOfHP | i! | samt | | | | | k. Income from house property (1f – 1i + 1j)
    TotalIncomeChargeableUnHP | =IncomeDeductions.TotalIncomeChargeableUnHP | i | samt | | | | | B3. Income chargeable under the head ‘House Property’ ( Ʃ1k ) (If loss, put the figure in negative)
    Note_Dummy | =note_Dummy | i | | | | | | Note: 1. Furnishing PAN of the tenant is mandatory if tax is deducted under section 194-IB. 2. Furnishing TAN of the tenant is mandatory if tax is deducted under section 194-I.
  Income_From_OS | NA | o! | | | | | | B4. Income from Other Sources
    OthersIncDtlsOthSrc | =${OS} | a | | | | | gross_total_income-income_from_os-othersincdtlsothsrc | Income from Other Sources
      Grp3 | NA | o! | | | | | | Nature of income
        Dummy1_warning | =Dummy1_warning | i | | | | | | We have pre-filled this value from Form-16/ AIS (Annual Information Statement) wherever applicable
        OthSrcNatureDesc | =${OS}.OthSrcNatureDesc | s! | | @TEXT | @OS_NATURE | | | Nature of Income
        OthSrcOthNatOfInc | =${OS}.OthSrcOthNatOfInc | s | 1..125 | @SHORT_TEXT | | | | Description
        OthSrcOthAmount | =${OS}.OthSrcOthAmount | i! | 0.. | | | | | Amount
      DeductionUs57iia_Dummy1 | $IncomeDeductions.DeductionUs57iia | i | 0.. | | | | | Less: Deduction u/s 57(iia)
      FAPTotal_Dummy1 | NA_Dummy | i | 0.. | | | | | Total Income from Family Pension
      DividendInc | NA | o | | | | | | Dividend income
        DateRange | NA | o! | | | | | | Please provide Quarterly breakup of Dividend Income
          Upto15Of6 | =${OS}.DividendInc.DateRange.Upto15Of6 | i! | 0.. | | | | | Up to 15-Jun-2025
          Upto15Of9 | =${OS}.DividendInc.DateRange.Upto15Of9 | i | 0.. | | | | | From 16-Jun-2025 to 15-Sep-2025
          Up16Of9To15Of12 | =${OS}.DividendInc.DateRange.Up16Of9To15Of12 | i | 0.. | | | | | From 16-Sep-2025 to 15-Dec-2025
          Up16Of12To15Of3 | =${OS}.DividendInc.DateRange.Up16Of12To15Of3 | i | 0.. | | | | | From 16-Dec-2025 to 15-Mar-2026
          Up16Of3To31Of3 | =${OS}.DividendInc.DateRange.Up16Of3To31Of3 | i | 0.. | | | | | From 16-Mar-2026 to 31-Mar-2026
    DeductionUs57iia | =IncomeDeductions.DeductionUs57iia | i | 0..25000 | | | | | Less: Deduction u/s 57(iia) (in case of family pension only)
    IncomeOthSrc | =IncomeDeductions.IncomeOthSrc | i! | 0.. | | | | | Income Chargeable under the head 'Other Sources'
  Grp0 | NA | o! | | | | | | Gross Total Income
    GrossTotIncome | =IncomeDeductions.GrossTotIncome | i! | samt | | | | | B5. Gross Total Income (B1+B2+B3+B4)
    GrossTotIncomeIncLTCG112A | =IncomeDeductions.GrossTotIncomeIncLTCG112A | i | samt | | | | | Gross Total Income (B1+B2+B3+ B4 + D20(a)(iii))
`;
