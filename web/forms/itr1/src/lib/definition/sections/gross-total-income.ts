// Gross_Total_Income: salary, house property, other sources, exempt income,
// the 112A gain and the gross totals. Rules come with the income rule service.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_Gross_Total_Income = `
Gross_Total_Income | NA | o! | | | | | gross_total_income | Gross Total Income
  ITR1_IncomeDeductions | =ITR1_IncomeDeductions | o! | | | | | | Income Details
    Income_From_Salary | NA | o | | | | | gross_total_income-itr1_incomedeductions-income_from_salary | B1. Income from Salary / Pension
      Salary | | i | amt | | | | | a. Salary as per section 17(1)
      PerquisitesValue | | i | amt | | | | | b. Value of perquisites as per section 17(2)
      ProfitsInSalary | | i | amt | | | | | c. Profit in lieu of salary as per section 17(3)
      GrossSalary | | i | amt | | | | | i. Gross Salary (ia + ib + ic)
      AllwncExemptUs10Dtls | +AllwncExemptUs10.AllwncExemptUs10Dtls | a | | | | | | ii. Less: Allowances to the extent exempt u/s 10 (Ensure that it is included in salary income u/s 17(1)/17(2)/17(3))
        SalNatureDesc | | s | | | @SAL_NATURE | | | Nature of Exempt Allowance
        SalOthAmount | | i | amt | | | | | Amount
      TotalAllwncExemptUs10 | +AllwncExemptUs10.TotalAllwncExemptUs10 | i | amt | | | | | Total allowances to the extent exempt u/s 10 (ii)
      ScheduleEA10_13A | =ScheduleEA10_13A | o | | | | | | Schedule 10(13A) - House Rent Allowance (HRA)
        Placeofwork | | s | | | 1=Metro;2=Non-Metro | | | 1. Place of Residence
        ActlHRARecv | | i | amt | | | | | 2. Actual HRA received (A)
        ActlRentPaid | | i | amt | | | | | 3. Actual rent paid
        BasicSalary | | i | amt | | | | | 4a. Basic Salary
        DearnessAllwnc | | i | amt | | | | | 4b. Dearness Allowance
        DtlsSalUsSec171 | | i | amt | | | | | 4. Details of Salary as per section 17(1) (4a + 4b)
        ActlRentPaid10Per | | i | amt | | | | | 5. Actual rent paid - 10% of salary (B) (3 - 10% of 4)
        Sal40Or50Per | | i | amt | | | | | 6. 50% / 40% of salary (C)
        EligbleExmpAllwncUs13A | | i | amt | | | | | 7. Eligible exempt allowance u/s 10(13A) (least of A, B and C)
      NetSalary | | i | amt | | | | | iii. Net Salary (i − ii)
      DeductionUs16ia | | i | 0..75000 | | | | | a. Standard deduction u/s 16(ia)
      EntertainmentAlw16ii | | i | 0..5000 | | | | | b. Entertainment allowance u/s 16(ii)
      ProfessionalTaxUs16iii | | i | 0..5000 | | | | | c. Professional tax u/s 16(iii)
      DeductionUs16 | | i | amt | | | | | iv. Deductions u/s 16 (iva + ivb + ivc)
      IncomeFromSal | | i | amt | | | | | v. Income chargeable under the head 'Salaries' (iii − iv)
      Dummy1_warning | =Dummy1_warning | s | | | | | | We have pre-filled this value from Form-16/ AIS (Annual Information Statement) wherever applicable
    Income_From_HP | NA | o | | | | | | B2. Income from House Property
      PropertyDetails | | a | ..2 | | | | itr1_incomedeductions-income_from_hp-propertydetails | House Property Details
        HPSNo | | i | amt | | | | | Serial No.
        IfLetOut | +ifLetOut | s | | | S=Self Occupied;L=Let Out;D=Deemed let out | | | Type of House Property
        PropertyOwner | | s | | | SE=Self;MI=Minor;SP=Spouse;OT=Others | | | Owner of the Property
        PropertyOwnerOther | | s | 0..50 | @TEXT | | | | Name of the other owner
        PropCoOwnedFlg | | s | | | YES=Yes;NO=No | | | Is the property co-owned?
        AsseseeShareProperty | | n | 0..100 | | | | | Your percentage of share in the property
        CoOwners | | a | | | | | | Details of Co-owner(s)
          CoOwnersSNo | | i | amt | | | 3 | | Serial No.
          NameCoOwner | | s | 1..125 | @TEXT | | | | Name of Co-owner
          PAN_CoOwner | | s | | @PAN | | | | PAN of Co-owner
          Aadhaar_CoOwner | | s | | @AADHAAR | | | | Aadhaar of Co-owner
          PercentShareProperty | | n | 0..100 | | | | | Percentage share in property
        TenantDetails | | a | | | | | | Details of Tenant(s)
          TenantSNo | | i | amt | | | 3 | | Serial No.
          NameofTenant | | s | 1..125 | @TEXT | | | | Name of Tenant
          PANofTenant | | s | 10..10 | @PAN | | | | PAN of Tenant
          AadhaarofTenant | | s | | @AADHAAR | | | | Aadhaar of Tenant
          PANTANofTenant | | s | 10..10 | @PANTAN | | | | PAN/TAN of Tenant
        AddressDetailWithZipCode | | o | | | | | | Address of the Property
          AddrDetail | | s | 1..50 | @TEXT | | | | Address
          CityOrTownOrDistrict | | s | 1..50 | @TEXT | | | | Town/City
          StateCode | | s | | | @STATE | | | State
          CountryCode | | s | | | @COUNTRY_HP | | | Country
          PinCode | | i | 100000..999999 | @PIN | | | | PIN Code
          ZipCode | | s | 1..8 | @TEXT | | | | ZIP Code
        Rentdetails | | o | | | | | | Rent Details
          AnnualLetableValue | | i | amt | | | | | a. Gross rent received/ receivable/ lettable value during the year
          RentNotRealized | | i | amt | | | | | b. The amount of rent which cannot be realized
          LocalTaxes | | i | amt | | | | | c. Tax paid to local authorities
          TotalUnrealizedAndTax | | i | amt | | | | | d. Total (b + c)
          BalanceALV | | i | amt | | | | | e. Annual Value (a − d) (nil, if self-occupied as per section 23(2))
          AnnualOfPropOwned | | i | amt | | | | | f. Annual value of the property owned (own percentage share x e)
          ThirtyPercentOfBalance | | i | amt | | | | | g. 30% of Annual Value (30% of f)
          IntOnBorwCap | | i | amt | | | | | h. Interest payable on borrowed capital
          ScheduleUs24B | +Section24B | o | | | | | | Schedule 24(b) - Interest on borrowed capital
            ScheduleUs24BDtls | +Section24BDtls | a | | | | | | Details of loan
              LoanTknFrom | | s | | | B=Bank;I=Other than Bank | | | Loan taken from
              BankOrInstnName | | s | 1..125 | @TEXT | | | | Name of the Bank/ Institution/Person from which the loan is taken
              LoanAccNoOfBankOrInstnRefNo | | s | 1..20 | @LOANACC | | | | Loan Account number of the Bank / Institution
              DateofLoan | | s | | @DATE | | | | Date of sanction of loan
              TotalLoanAmt | | i | 1.. | | | | | Total amount of loan
              LoanOutstndngAmt | | i | amt | | | | | Loan outstanding as on last date of financial year
              InterestUs24B | | i | 1.. | | | | | Interest u/s 24(b)
            TotalInterestUs24B | | i | amt | | | | | Total Interest u/s 24(b)
          TotalDeduct | | i | amt | | | | | i. Total (g + h)
          ArrearsUnrealizedRentRcvd | | i | amt | | | | | j. Arrears/Unrealised rent received during the year less 30%
          IncomeOfHP | | i | samt | | | | | k. Income from house property (f − i + j)
      TotalIncomeChargeableUnHP | | i | samt | | | | | Income chargeable under the head 'House Property' (total of k; if loss, put the figure in negative)
      Note_Dummy | =note_Dummy | s | | | | | | Note: if loss from house property is more than Rs. 2 lakh, please use ITR-2
    Income_From_OS | NA | o | | | | | | B3. Income from Other Sources
      OthersIncDtlsOthSrc | +OthersInc.OthersIncDtlsOthSrc | a | | | | | itr1_incomedeductions-income_from_os-othersincdtlsothsrc | Income from Other Sources
        OthSrcNatureDesc | | s | | | @OS_NATURE | | | Nature of Income
        OthSrcOthNatOfInc | | s | 1..125 | @OSDESC | | | | Description
        OthSrcOthAmount | | i | amt | | | | | Amount
        DividendInc | | o | | | | | | Dividend Income
          DateRange | | o | | | | | | Dividend received in the period
            Upto15Of6 | | i | amt | | | | | Upto 15/6
            Upto15Of9 | | i | amt | | | | | From 16/6 to 15/9
            Up16Of9To15Of12 | | i | amt | | | | | From 16/9 to 15/12
            Up16Of12To15Of3 | | i | amt | | | | | From 16/12 to 15/3
            Up16Of3To31Of3 | | i | amt | | | | | From 16/3 to 31/3
        DeductionUs57iia_Dummy1 | $ITR1_IncomeDeductions.DeductionUs57iia | i | 0..25000 | | | | | Deduction u/s 57(iia) (in case of family pension only)
        FAPTotal_Dummy1 | NA_Dummy | i | amt | | | | | Family pension net of deduction u/s 57(iia)
        Dummy1_warning | =Dummy1_warning | s | | | | | | We have pre-filled this value from AIS (Annual Information Statement) wherever applicable
      DeductionUs57iia | | i | 0..25000 | | | | | Less: Deduction u/s 57(iia) (in case of family pension only)
      IncomeOthSrc | | i | amt | | | | | Income chargeable under the head 'Other Sources'
    Exempt_Income | NA | o | | | | | | Exempt Income: For reporting purpose
      ExemptIncAgriOthUs10Dtls | +ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls | a | | | | | itr1_incomedeductions-exempt_income-exemptincagriothus10dtls | Exempt Income
        Category | | s | | | @EI_CATEGORY | | | Category
        SubCategory | | s | | | @EI_SUBCATEGORY | | | Sub-category
        Description | | s | 0..125 | @TEXT | | | | Description
        OthAmount | | i | amt | | | | | Amount
      ExemptIncAgriOthUs10Total | +ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Total | i | amt | | | | | Total Exempt Income
    LTCG112A | =LTCG112A | o | | | | | | Long Term Capital Gains u/s 112A
      TotSaleCnsdrn | | i | amt | | | | | i. Total sale consideration
      TotCstAcqisn | | i | amt | | | | | ii. Total cost of acquisition
      LongCap112A | | i | 0..125000 | | | | | iii. Long term capital gains u/s 112A (i − ii) (not exceeding ₹ 1,25,000)
    Group | NA | o! | | | | | | Gross Total Income
      GrossTotIncome | | i! | samt | | | | | B4. Gross Total Income (B1 + B2 + B3)
      GrossTotIncomeIncLTCG112A | | i! | samt | | | | | Gross Total Income including LTCG u/s 112A
`;

// Own texts of the income fields; the income rules add their numbered messages.
export const MESSAGES_Gross_Total_Income: Record<string, FieldMessagesSpec> = {
  'ITR1_IncomeDeductions.Income_From_Salary.AllwncExemptUs10Dtls.SalNatureDesc': { b: { 0: 'Please select an option from the drop down at B1(ii)' } },
  'ITR1_IncomeDeductions.Income_From_Salary.AllwncExemptUs10Dtls.SalOthAmount': { b: { 0: 'Please enter Amount against Nature of Exempt Allowance' } },
  'ITR1_IncomeDeductions.Income_From_Salary.ScheduleEA10_13A.Placeofwork': { b: { 0: 'Please select dropdown from "Place of Residence" in 10(13A) schedule.' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.IfLetOut': { b: { 0: 'Please select type of house property in schedule HP' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.PropertyOwner': { b: { 0: 'Please select dropdown from owner of the Property  in schedule HP' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.PropCoOwnedFlg': { b: { 0: 'Please select dropdown from Is property co-owned  in schedule HP' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.CoOwners.NameCoOwner': { b: { 0: 'Please enter the name of the co-owner.' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.CoOwners.Aadhaar_CoOwner': { b: { 3: 'Invalid Aadhaar. Please enter the valid Aadhaar Number.' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.TenantDetails.NameofTenant': { b: { 0: 'Please enter name of Tenant in schedule HP' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.TenantDetails.PANofTenant': {
    b: { 2: 'Enter 10 digit valid Pan  in schedule HP', 3: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  in schedule HP' },
  },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.TenantDetails.AadhaarofTenant': { b: { 3: 'Invalid Aadhaar. Please enter the valid Aadhaar Number.' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.AddrDetail': { b: { 0: 'Address is mandatory in tab: Sl no B2' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.CityOrTownOrDistrict': { b: { 0: 'Town/City is mandatory in tab: Sl no B2' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.StateCode': { b: { 0: 'State of property  is mandatory in schedule HP.' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.CountryCode': { b: { 0: 'Country of property  is mandatory in schedule HP.' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.PinCode': {
    b: { 0: 'Pin code of Property is mandatory in schedule HP', 1: 'Pin Code must be exactly 6 digits and should not start with zero in schedule HP', 2: 'Pin Code must be exactly 6 digits and should not start with zero in schedule HP', 3: 'Pin Code must be exactly 6 digits and should not start with zero in schedule HP' },
  },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.ZipCode': {
    b: { 0: 'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX  in schedule HP ".' },
  },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.LoanTknFrom': { b: { 0: 'Please select dropdown from "Loan taken from" in 24(b) schedule.' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.BankOrInstnName': { b: { 0: 'Please provide Name of the Bank/ Institution/Person from which the loan is taken in schedule 24(b)' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.LoanAccNoOfBankOrInstnRefNo': { b: { 0: 'Please provide Loan Account number of the Bank /  Institution from which loan is taken in schedule 24(b)' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.DateofLoan': { b: { 0: 'Please provide Date of sanction of loan in schedule 24(b)' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.TotalLoanAmt': { b: { 0: 'Please provide Total amount of loan in schedule 24(b)', 1: 'Total amount of loan should be more than 0 in schedule 24(b)' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.LoanOutstndngAmt': { b: { 0: 'Loan outstanding as on last date of financial year is mandatory in schedule 24(b)' } },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.InterestUs24B': { b: { 0: 'Please provide Interest u//s 24(b)', 1: 'Interest u/s 24(b) should be more than 0 in schedule 24(b)' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.OthSrcNatureDesc': { b: { 0: 'Please select an option from the drop down' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.OthSrcOthNatOfInc': { b: { 0: 'Please enter description in Nature of Income (Income from other Sources) in Income Details' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.OthSrcOthAmount': { b: { 0: 'Income from other Sources - Please enter Amount' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.DividendInc.DateRange.Upto15Of6': { b: { 0: 'Enter all mandatory fields of Income from other sources' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.DividendInc.DateRange.Upto15Of9': { b: { 0: 'Enter all mandatory fields of Income from other sources' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.DividendInc.DateRange.Up16Of9To15Of12': { b: { 0: 'Enter all mandatory fields of Income from other sources' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.DividendInc.DateRange.Up16Of12To15Of3': { b: { 0: 'Enter all mandatory fields of Income from other sources' } },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.DividendInc.DateRange.Up16Of3To31Of3': { b: { 0: 'Enter all mandatory fields of Income from other sources' } },
  'ITR1_IncomeDeductions.Exempt_Income.ExemptIncAgriOthUs10Dtls.Category': { b: { 0: 'Please select category from the drop down in Exempt Income' } },
  'ITR1_IncomeDeductions.Exempt_Income.ExemptIncAgriOthUs10Dtls.SubCategory': { b: { 0: 'Please select sub-category from the drop down in Exempt Income' } },
  'ITR1_IncomeDeductions.Exempt_Income.ExemptIncAgriOthUs10Dtls.OthAmount': { b: { 0: 'Please enter Amount of exempt income' } },
  'ITR1_IncomeDeductions.LTCG112A.TotSaleCnsdrn': { b: { 0: '"Please fill Total sale consideration"' } },
  'ITR1_IncomeDeductions.LTCG112A.TotCstAcqisn': { b: { 0: '"Please fill Total cost of acquisition"' } },
  'ITR1_IncomeDeductions.Income_From_Salary.EntertainmentAlw16ii': {
    v: ['Deduction of Entertainment allowance u/s 16(ii) can not exceed 1/5th of Salary as per section 17(1) or Rs. 5,000 whichever is lower'],
  },
  'ITR1_IncomeDeductions.Income_From_Salary.ScheduleEA10_13A.Sal40Or50Per': {
    v: ['The value in this Field 6 ""50% /40% of salary (C)"" shall not be more than 50% of Field 4 ""Details of Salary as per Section 17(1)""'],
  },
  'ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.DeductionUs57iia_Dummy1': {
    v: [
      'Deduction u/s 57(iia) cannot exceed lower of 1/3rd of Family pension or Rs. 15,000',
      'Deduction u/s 57(iia) cannot exceed lower of 1/3rd of Family pension or Rs. 25,000',
    ],
  },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AsseseeShareProperty': { v: ['Your percentage of share in co-owned property cannot be zero'] },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.AnnualLetableValue': {
    v: ['If "Type of House Property" is "Let Out/ Deemed Let Out" then"Gross rent received/ receivable/ lettable value during the year should be more than zero"'],
  },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.RentNotRealized': { v: ['Rent not realized cannot exceed Gross rent received or receivable or letable value in schedule HP'] },
  'ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.Rentdetails.LocalTaxes': { v: ['Tax paid to local authorities can be claimed only if income from house property is declared in schedule HP'] },
};
