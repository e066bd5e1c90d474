#!/usr/bin/env node
// Writes preview/templates/template_ITR1.html from the layout below.
// The template is generated so that its hundreds of actions stay consistent;
// edit the layout here and run `node preview/tools/make-template-itr1.mjs`.
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  amt, num, bare, en, enVal, yesNo, zero, cell, money, text, row, line, heading, table, part, list, A, T, E, page,
  dividendVars, keepDividendBreakUp, dividendQuarters,
} from './template-kit.mjs';

const out = join(dirname(fileURLToPath(import.meta.url)), '..', 'templates', 'template_ITR1.html');

// ---- the page -------------------------------------------------------------
const parts = [];

parts.push(`<div class="FormHeader">${table(
  row(
    `<td colspan="4"><p class="FormDetails">FORM</p><p class="FormDetails">ITR1</p><p class="FormDetails">SAHAJ</p></td>`,
    `<td colspan="12"><p class="FormDetails">INDIAN INCOME TAX RETURN</p><p class="FormDetails">[For individuals being a RESIDENT (OTHER THAN NOT ORDINARILY RESIDENT) having total income up to Rs.50 lakh, having Income from Salaries, two house properties, other sources (Interest etc.), long-term capital gains under section 112A upto Rs. 1.25 lakh, and agricultural income up to Rs.5 thousand] [Not for an individual who is either Director in a company or has invested in unlisted equity shares or in cases where TDS has been deducted u/s 194N or if income-tax is deferred on ESOP or has assets (including financial interest in any entity) located outside India] (Refer rules for eligibility)</p></td>`,
    `<td colspan="4"><p class="FormDetails">Assessment Year</p><p class="FormDetails">{{.Form_ITR1.AssessmentYear}}-27</p></td>`,
  ),
)}</div>`);

// Address block shared by the primary and the secondary address.
const address = (rec, table) => [
  row(
    cell('Flat/Door/Block No.', num(`${rec}.ResidenceNo`), 5),
    cell('Name of Premises/Building/Village', num(`${rec}.ResidenceName`), 5),
    cell(
      'Road/Street/Post Office, Area/Locality',
      `${num(`${rec}.RoadOrStreet`)}{{if and (ne ${rec}.RoadOrStreet "") (ne ${rec}.LocalityOrArea "")}}, {{end}}${num(`${rec}.LocalityOrArea`)}`,
      10,
    ),
  ),
  row(
    cell('Town/City/District', num(`${rec}.CityOrTownOrDistrict`), 5),
    cell('State', enVal(`${table}.StateCode`, `${rec}.StateCode`), 5),
    cell('Country/Region', enVal(`${table}.CountryCode`, `${rec}.CountryCode`), 5),
    cell(
      'PIN Code / ZIP Code',
      `${num(`${rec}.PinCode`)}{{if and (ne (printNumber ${rec}.PinCode) "") (ne ${rec}.ZipCode "")}}/{{end}}${num(`${rec}.ZipCode`)}`,
      5,
    ),
  ),
];

parts.push(
  `<div class="PartAGenBlock">${heading('PART A GENERAL INFORMATION', 'PartAGen')}${table(
    [
      '{{with .PersonalInfo}}',
      row(
        cell('(A1) PAN', num('.PAN'), 5),
        cell('(A2) First Name', num('.AssesseeName.FirstName'), 5),
        cell('Middle Name', num('.AssesseeName.MiddleName'), 5),
        cell('(A3) Last Name', num('.AssesseeName.SurNameOrOrgName'), 5),
      ),
      row(
        cell('(A4) Date of Birth', num('.DOB'), 5),
        cell('(A5) Aadhaar Number', '{{printMaskedAadharNo .AadhaarCardNo}}', 5),
        cell('(A6) Mobile No. 1', `+${num('.Address.CountryCodeMobile')} ${num('.Address.MobileNo')}`, 5),
        cell(
          'Mobile No. 2',
          `{{if and (ne (printNumber .Address.CountryCodeMobileNoSec) "") (ne (printNumber .Address.MobileNoSec) "")}}+${num('.Address.CountryCodeMobileNoSec')} ${num('.Address.MobileNoSec')}{{end}}`,
          5,
        ),
      ),
      row(
        cell('(A7) Email Address-1', num('.Address.EmailAddress'), 10),
        cell('Email Address-2', num('.Address.EmailAddressSec'), 10),
      ),
      row(text('(A8) Address', 20, 'alignmentBorder')),
      ...address('.Address', 'PersonalInfo.Address'),
      row(cell('Do you have a secondary address?', yesNo('.SecondaryAdd'), 20, 'CheckBoxInput')),
      row(text('Secondary Address', 20, 'alignmentBorder')),
      ...address('.AlternateAddress', 'PersonalInfo.AlternateAddress'),
      row(cell('(A9) Nature of employment', en('PersonalInfo.EmployerCategory', '.EmployerCategory'), 20)),
      '{{end}}',
      '{{with .FilingStatus}}',
      row(
        cell('(A10) Filed u/s', en('FilingStatus.ReturnFileSec', '.ReturnFileSec'), 10),
        cell('Due date for filing of return', num('.ItrFilingDueDate'), 10),
      ),
      row(
        cell(
          '(A11) Do you wish to exercise the option u/s 115BAC(6) of opting out of new tax regime? (default is "No")',
          yesNo('.OptOutNewTaxRegime'),
          20,
          'CheckBoxInput',
        ),
      ),
      row(
        cell('(A12) If revised/defective, then enter Receipt No.', amt('.ReceiptNo'), 10),
        cell('Date of filing of original return (DD/MM/YYYY)', amt('.OrigRetFiledDate'), 10),
      ),
      row(
        cell('(A13) If filed in response to a notice u/s 139(9)/142(1)/148, enter Unique Number/Document Identification Number', amt('.NoticeNo'), 10),
        cell('Date of such Notice (DD/MM/YYYY)', amt('.NoticeDateUnderSec'), 10),
      ),
      row(
        cell(
          '(A14) Are you filing return of income under Seventh proviso to section 139(1) but otherwise not required to furnish return of income?',
          yesNo('.SeventhProvisio139'),
          20,
          'CheckBoxInput',
        ),
      ),
      row(
        cell(
          '(ii) Have you incurred expenditure of an amount or aggregate of amount exceeding Rs. 2 lakhs for travel to a foreign country for yourself or for any other person?',
          yesNo('.IncrExpAggAmt2LkTrvFrgnCntryFlg'),
          14,
          'CheckBoxInput',
        ),
        money('Amount', amt('.AmtSeventhProvisio139ii'), 6),
      ),
      row(
        cell(
          '(iii) Have you incurred expenditure of amount or aggregate of amount exceeding Rs. 1 lakh on payment of electricity during the previous year?',
          yesNo('.IncrExpAggAmt1LkElctrctyPrYrFlg'),
          14,
          'CheckBoxInput',
        ),
        money('Amount', amt('.AmtSeventhProvisio139iii'), 6),
      ),
      row(
        cell(
          '(iv) Are you required to file a return as per other conditions prescribed under clause (iv) of seventh proviso to section 139(1)?',
          yesNo('.Clauseiv7provisio139i'),
          20,
          'CheckBoxInput',
        ),
      ),
      `{{if eq .Clauseiv7provisio139i "Y"}}<tr><td colspan="20">${list('.Clauseiv7provisio139iDtls', [
        E('Nature of condition', 'FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature', '.Clauseiv7provisio139iNature', 14),
        A('Amount (Rs)', '.Clauseiv7provisio139iAmount', 5),
      ])}</td></tr>{{end}}`,
      row(cell('(A15) Is this return being filed by a Representative Assessee?', yesNo('.AsseseeRepFlg'), 20, 'CheckBoxInput')),
      '{{with .AssesseeRep}}',
      row(
        cell('Name of the Representative', num('.RepName'), 7),
        cell('Email ID of the Representative', num('.RepEmailID'), 7),
        cell(
          'Mobile No. of the Representative',
          `{{if and (ne (printNumber .CountryCodeRepMobileNo) "") (ne (printNumber .RepMobileNo) "")}}+${num('.CountryCodeRepMobileNo')} ${num('.RepMobileNo')}{{end}}`,
          6,
        ),
      ),
      '{{end}}',
      '{{end}}',
    ].join('\n'),
  )}</div>`,
);

// ---- Part B ----
const PD = 'ITR1_IncomeDeductions.PropertyDetails';
parts.push(
  part(
    'PART B GROSS TOTAL INCOME',
    'ITR1_IncomeDeductions',
    [
      '{{with .ITR1_IncomeDeductions}}',
      row(text('B1 (i) Gross Salary (ia + ib + ic)', 16), `<td colspan="4" class="integer"><b>${amt('.GrossSalary')}</b></td>`),
      line('(a) Salary as per section 17(1)', amt('.Salary')),
      line('(b) Value of perquisites as per section 17(2)', amt('.PerquisitesValue')),
      line('(c) Profit in lieu of salary as per section 17(3)', amt('.ProfitsInSalary')),
      line('(ii) Less: Allowances to the extent exempt u/s 10 (Ensure that it is included in salary income u/s 17(1)/17(2)/17(3))', amt('.AllwncExemptUs10.TotalAllwncExemptUs10')),
      `<tr><td colspan="20">${list('.AllwncExemptUs10.AllwncExemptUs10Dtls', [
        E('Nature of exempt allowance', 'ITR1_IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc', '.SalNatureDesc', 14),
        A('Amount', '.SalOthAmount', 5),
      ])}</td></tr>`,
      line('(iii) Net Salary (i - ii)', amt('.NetSalary')),
      line('(iv) Deductions u/s 16 (iva + ivb + ivc)', amt('.DeductionUs16')),
      line('(a) Standard deduction u/s 16(ia)', amt('.DeductionUs16ia')),
      line('(b) Entertainment allowance u/s 16(ii)', amt('.EntertainmentAlw16ii')),
      line('(c) Professional tax u/s 16(iii)', amt('.ProfessionalTaxUs16iii')),
      line('(v) Income chargeable under the head "Salaries" (iii - iv)', amt('.IncomeFromSal')),
      row(text('B2 Income from House Property', 20, 'alignmentBorder')),
      `{{range .PropertyDetails}}{{$h := .HPSNo}}`,
      row(
        cell('Type of House Property {{$h}}', en(`${PD}.IfLetOut`, '.IfLetOut'), 5),
        cell(
          'Owner of the property {{$h}}',
          `{{if eq .PropertyOwner "OT"}}{{.PropertyOwnerOther}}{{else}}${en(`${PD}.PropertyOwner`, '.PropertyOwner')}{{end}}`,
          5,
        ),
        cell('Is the property co-owned?', en(`${PD}.PropCoOwnedFlg`, '.PropCoOwnedFlg'), 5),
        cell('Your percentage of share in the property', '{{.AsseseeShareProperty}}', 5),
      ),
      '{{with .AddressDetailWithZipCode}}',
      row(
        cell('Address of property {{$h}}', '{{.AddrDetail}}', 8),
        cell('Town/City/District', '{{.CityOrTownOrDistrict}}', 4),
        cell('State', `{{.StateCode}}-${en(`${PD}.AddressDetailWithZipCode.StateCode`, '.StateCode')}`, 4),
        cell('Country/Region', `{{.CountryCode}}-${en(`${PD}.AddressDetailWithZipCode.CountryCode`, '.CountryCode')}`, 4),
      ),
      row(cell('PIN Code', num('.PinCode'), 10), cell('ZIP Code', num('.ZipCode'), 10)),
      '{{end}}',
      `<tr><td colspan="20"><p>Details of co-owner(s)</p>${list('.CoOwners', [
        T('Name of Co-owner(s)', '.NameCoOwner', 7),
        T('PAN of Co-owner(s)', '.PAN_CoOwner', 4),
        T('Aadhaar No. of Co-owner(s)', '.Aadhaar_CoOwner', 4),
        ['Percentage share in property', 4, num('.PercentShareProperty'), 'TableNumber'],
      ])}</td></tr>`,
      `<tr><td colspan="20"><p>Details of tenant(s)</p>${list('.TenantDetails', [
        T('Name of Tenant', '.NameofTenant', 7),
        T('PAN of Tenant', '.PANofTenant', 4),
        T('PAN/TAN of Tenant (if TDS credit is claimed)', '.PANTANofTenant', 4),
        T('Aadhaar No. of Tenant', '.AadhaarofTenant', 4),
      ])}</td></tr>`,
      '{{with .Rentdetails}}',
      line('(i) Gross rent received/ receivable/ letable value during the year', amt('.AnnualLetableValue')),
      line('(ii) Amount of rent which cannot be realised', amt('.RentNotRealized')),
      line('(iii) Tax paid to local authorities', amt('.LocalTaxes')),
      line('(iv) Total (ii + iii)', amt('.TotalUnrealizedAndTax')),
      line('(v) Annual Value (i - iv)', amt('.BalanceALV')),
      line('Annual value of the property owned (own percentage share x v)', amt('.AnnualOfPropOwned')),
      line('(vi) 30% of Annual Value', amt('.ThirtyPercentOfBalance')),
      line('(vii) Interest payable on borrowed capital', amt('.IntOnBorwCap')),
      line('(viii) Total (vi + vii)', amt('.TotalDeduct')),
      line('(ix) Arrears/Unrealised rent received during the year less 30%', amt('.ArrearsUnrealizedRentRcvd')),
      line('(x) Income chargeable under the head "House Property" (v - viii + ix)', amt('.IncomeOfHP')),
      line('Interest u/s 24(b)', amt('.Section24B.TotalInterestUs24B')),
      `<tr><td colspan="20">${list('.Section24B.Section24BDtls', [
        E('Loan taken from', `${PD}.Rentdetails.Section24B.Section24BDtls.LoanTknFrom`, '.LoanTknFrom', 2),
        T('Name of the Bank/ Institution', '.BankOrInstnName', 3),
        T('Loan Account Number', '.LoanAccNoOfBankOrInstnRefNo', 3),
        T('Date of sanction of loan', '.DateofLoan', 2),
        A('Total amount of loan', '.TotalLoanAmt', 3),
        A('Loan outstanding as on last date of FY', '.LoanOutstndngAmt', 3),
        A('Interest u/s 24(b)', '.InterestUs24B', 3),
      ])}</td></tr>`,
      '{{end}}',
      '{{end}}',
      line('Income chargeable under the head "House Property" (total of all properties)', amt('.TotalIncomeChargeableUnHP')),
      row(text('B3 Income from Other Sources', 20, 'alignmentBorder')),
      dividendVars,
      `<tr><td colspan="20">${list(
        '.OthersInc.OthersIncDtlsOthSrc',
        [
          E('Nature of income', 'ITR1_IncomeDeductions.OthersInc.OthersIncDtlsOthSrc.OthSrcNatureDesc', '.OthSrcNatureDesc', 8),
          T('Description (if Any Other)', '.OthSrcOthNatOfInc', 6),
          A('Amount', '.OthSrcOthAmount', 5),
        ],
        {
          inside: keepDividendBreakUp,
        },
      )}</td></tr>`,
      line('Total income from other sources', amt('.IncomeOthSrc')),
      `<tr><td colspan="20">${dividendQuarters('Quarterly breakup of Dividend Income')}</td></tr>`,
      line('Less: Deduction u/s 57(iia) (in case of family pension only)', amt('.DeductionUs57iia')),
      line('B4 Gross Total Income (B1 + B2 + B3)', amt('.GrossTotIncome')),
      line('Gross Total Income including long-term capital gains u/s 112A', amt('.GrossTotIncomeIncLTCG112A')),
      '{{end}}',
    ].join('\n'),
  ),
);

// ---- Part C ----
const U = '.ITR1_IncomeDeductions.UsrDeductUndChapVIA';
const D = '.ITR1_IncomeDeductions.DeductUndChapVIA';
const ded = (label, m) =>
  row(text(label, 12), `<td colspan="4" class="integer">${amt(`${U}.${m}`)}</td>`, `<td colspan="4" class="integer">${amt(`${D}.${m}`)}</td>`);
parts.push(
  part(
    'Part C - Deductions and Taxable Total Income',
    'PartC',
    [
      `<tr><th colspan="12">Section</th><th colspan="4">Amount claimed</th><th colspan="4">Amount eligible</th></tr>`,
      ded('80C - Life insurance premia, deferred annuity, contributions to provident fund, etc.', 'Section80C'),
      ded('80CCC - Payment in respect of Pension Fund', 'Section80CCC'),
      ded("80CCD(1) - Contribution to pension scheme of Central Government", 'Section80CCDEmployeeOrSE'),
      ded('80CCD(1B) - Contribution to pension scheme of Central Government', 'Section80CCD1B'),
      ded("80CCD(2) - Contribution to pension scheme of Central Government by employer", 'Section80CCDEmployer'),
      ded('80D - Deduction in respect of health insurance premia', 'Section80D'),
      ded('80DD - Maintenance including medical treatment of a dependent who is a person with disability', 'Section80DD'),
      `<tr>{{with ${U}}}{{if eq .Section80DDBUsrType ""}}${text('80DDB - Medical treatment of specified disease', 12)}{{else}}${text('80DDB - Medical treatment of specified disease', 4)}${cell('Self or dependent', en('ITR1_IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType', '.Section80DDBUsrType'), 4)}${cell('Specified disease', en('ITR1_IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB', '.NameOfSpecDisease80DDB'), 4)}{{end}}{{end}}<td colspan="4" class="integer">${amt(`${U}.Section80DDB`)}</td><td colspan="4" class="integer">${amt(`${D}.Section80DDB`)}</td></tr>`,
      ded('80E - Interest on loan taken for higher education', 'Section80E'),
      ded('80EE - Interest on loan taken for residential house property', 'Section80EE'),
      ded('80EEA - Interest on loan taken for certain house property', 'Section80EEA'),
      ded('80EEB - Interest on loan taken for purchase of electric vehicle', 'Section80EEB'),
      ded('80G - Donations to certain funds, charitable institutions, etc.', 'Section80G'),
      `<tr>{{with ${U}}}{{if ne (printNumber .Section80GG) ""}}${text('80GG - Rent paid', 6)}${cell('Form 10BA acknowledgement No.', num('.Form10BAAckNum'), 6)}{{else}}${text('80GG - Rent paid', 12)}{{end}}{{end}}<td colspan="4" class="integer">${amt(`${U}.Section80GG`)}</td><td colspan="4" class="integer">${amt(`${D}.Section80GG`)}</td></tr>`,
      ded('80GGA - Donations for scientific research or rural development', 'Section80GGA'),
      ded('80GGC - Contribution to political parties', 'Section80GGC'),
      ded('80TTA - Interest on deposits in savings account', 'Section80TTA'),
      ded('80TTB - Interest on deposits in case of senior citizens', 'Section80TTB'),
      ded('80U - In case of a person with disability', 'Section80U'),
      ded('80CCH - Contribution to Agnipath Scheme', 'AnyOthSec80CCH'),
      ded('C1 Total deductions', 'TotalChapVIADeductions'),
      line('C2 Total Income (B4 - C1)', amt('.ITR1_IncomeDeductions.TotalIncome')),
    ].join('\n'),
  ),
);

const EX = 'ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls';
parts.push(
  part(
    '(C3) Exempt income: for reporting Purpose and Income on which no tax is payable',
    'ExemptIncome',
    [
      `<tr><td colspan="20">${list(
        '.ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Dtls',
        [
          E('Category', `${EX}.Category`, '.Category', 5),
          E('Sub-category', `${EX}.SubCategory`, '.SubCategory', 6),
          ['Description', 4, '{{.Description}}', 'TableText'],
          A('Amount', '.OthAmount', 4),
        ],
      )}</td></tr>`,
      line('Total', amt('.ITR1_IncomeDeductions.ExemptIncAgriOthUs10.ExemptIncAgriOthUs10Total')),
    ].join('\n'),
  ),
);

parts.push(
  part(
    'C3(a) Long Term capital gains u/s 112A not chargeable to Income-tax',
    'LTCG112A',
    [
      '{{with .LTCG112A}}',
      row(
        money('Total sale consideration', amt('.TotSaleCnsdrn'), 7),
        money('Total cost of acquisition', amt('.TotCstAcqisn'), 7),
        money('Long-term capital gains u/s 112A', amt('.LongCap112A'), 6),
      ),
      '{{end}}',
    ].join('\n'),
  ),
);

parts.push(
  part(
    'PART D - COMPUTATION OF TAX PAYABLE',
    'ITR1_TaxComputation',
    [
      '{{with .ITR1_TaxComputation}}',
      row(
        money('D1 Tax payable on total income', amt('.TotalTaxPayable'), 5),
        money('D2 Rebate u/s 87A', amt('.Rebate87A'), 5),
        money('D3 Tax payable after rebate', amt('.TaxPayableOnRebate'), 5),
        money('D4 Health and education cess @ 4% on D3', amt('.EducationCess'), 5),
      ),
      row(
        money('D5 Total Tax and Cess', amt('.GrossTaxLiability'), 5),
        money('D6 Relief u/s 89', amt('.Section89'), 5),
        money('D7 Balance Tax after Relief (D5 - D6)', amt('.NetTaxLiability'), 5),
        money('D8 Total interest u/s 234A, 234B, 234C and fee u/s 234F', amt('.TotalIntrstPay'), 5),
      ),
      '{{with .IntrstPay}}',
      row(
        money('Interest u/s 234A', amt('.IntrstPayUs234A'), 4),
        money('Interest u/s 234B', amt('.IntrstPayUs234B'), 4),
        money('Interest u/s 234C', amt('.IntrstPayUs234C'), 4),
        money('Fee u/s 234F', amt('.LateFilingFee234F'), 4),
        money('Fee u/s 234I', amt('.FeeFurnish234I'), 4),
      ),
      '{{end}}',
      row(money('D9 Total Tax, Fee and Interest (D7 + D8)', amt('.TotTaxPlusIntrstPay'), 20)),
      '{{end}}',
      '{{with .TaxPaid}}',
      '{{with .TaxesPaid}}',
      row(
        money('D10 Advance Tax', amt('.AdvanceTax'), 4),
        money('TDS', amt('.TDS'), 4),
        money('TCS', amt('.TCS'), 4),
        money('Self-Assessment Tax', amt('.SelfAssessmentTax'), 4),
        money('D11 Total Taxes Paid', amt('.TotalTaxesPaid'), 4),
      ),
      '{{end}}',
      row(money('D12 Amount payable (D9 - D11)', amt('.BalTaxPayable'), 10), money('D13 Refund (D11 - D9)', amt('$refund'), 10)),
      '{{end}}',
    ].join('\n'),
  ),
);
// The refund sits in another section; take it into a variable first.
parts[parts.length - 1] = '{{$refund := .Refund.RefundDue}}' + parts[parts.length - 1];

parts.push(
  part(
    'PART E - OTHER INFORMATION Details of all Bank Accounts held in India at any time during the previous year (excluding dormant accounts)',
    'BankAccountDtls',
    `<tr><td colspan="20">${list('.Refund.BankAccountDtls.AddtnlBankDetails', [
      T('IFS Code of the Bank', '.IFSCCode', 4),
      T('Name of the Bank', '.BankName', 5),
      ['Account Number', 4, amt('.BankAccountNo'), 'TableText'],
      E('Type of account', 'Refund.BankAccountDtls.AddtnlBankDetails.AccountType', '.AccountType', 3),
      ['Select account for refund credit', 3, '<input type="checkbox" {{comp .UseForRefund "true"}}>', 'TableText'],
    ])}</td></tr>`,
  ),
);

const loanSchedule = (title, sch, dtls, interestMember, totalMember, extra = []) =>
  part(
    title,
    sch,
    [
      `<tr><td colspan="20">${list(`.${sch}.${dtls}`, [
        E('Loan taken from', `${sch}.${dtls}.LoanTknFrom`, '.LoanTknFrom', 2),
        T('Name of the Bank/ Institution', '.BankOrInstnName', 3),
        T('Loan Account Number', '.LoanAccNoOfBankOrInstnRefNo', 3),
        T('Date of sanction of loan', '.DateofLoan', 2),
        ...extra,
        A('Total amount of loan', '.TotalLoanAmt', 3),
        A('Loan outstanding as on last date of FY', '.LoanOutstndngAmt', 3),
        A('Interest u/s ' + sch.replace('Schedule', ''), `.${interestMember}`, 3),
      ])}</td></tr>`,
      line('Total', amt(`.${sch}.${totalMember}`)),
    ].join('\n'),
  );

parts.push('{{if eq .FilingStatus.OptOutNewTaxRegime "Y"}}');
parts.push(loanSchedule('Section 80E - Interest on loan taken for higher education', 'Schedule80E', 'Schedule80EDtls', 'Interest80E', 'TotalInterest80E'));
parts.push(loanSchedule('Section 80EE - Interest on loan taken for residential house property', 'Schedule80EE', 'Schedule80EEDtls', 'Interest80EE', 'TotalInterest80EE'));
parts.push(
  loanSchedule('Section 80EEA - Deduction in respect of interest on loan taken for certain house property', 'Schedule80EEA', 'Schedule80EEADtls', 'Interest80EEA', 'TotalInterest80EEA').replace(
    '</table></div>',
    `${line('Stamp duty value of the residential house property', amt('.Schedule80EEA.PropStmpDtyVal'))}</table></div>`,
  ),
);
parts.push(
  loanSchedule('Schedule 80EEB - Deduction in respect of interest Paid on purchase of electric vehicle', 'Schedule80EEB', 'Schedule80EEBDtls', 'Interest80EEB', 'TotalInterest80EEB', [
    T('Vehicle registration number', '.VehicleRegNo', 2),
  ]),
);
parts.push('{{end}}');

parts.push('{{if or (ne .FilingStatus.OptOutNewTaxRegime "N") (ne .PersonalInfo.EmployerCategory "NA")}}');
parts.push(
  part(
    'Schedule-10(13A) House rent allowance(HRA)',
    'ScheduleEA10_13A',
    [
      '{{with .ScheduleEA10_13A}}',
      row(cell('Place of work', en('ScheduleEA10_13A.Placeofwork', '.Placeofwork'), 20)),
      line('(a) Actual HRA received', amt('.ActlHRARecv')),
      line('(b) Actual rent paid', amt('.ActlRentPaid')),
      line('Salary as per section 17(1)', amt('.DtlsSalUsSec171')),
      line('Basic salary', amt('.BasicSalary')),
      line('Dearness allowance', amt('.DearnessAllwnc')),
      line('(c) Actual rent paid less 10% of salary', amt('.ActlRentPaid10Per')),
      line('(d) 40% or 50% of salary', amt('.Sal40Or50Per')),
      line('Eligible exempt allowance u/s 10(13A) (least of a, c and d)', amt('.EligbleExmpAllwncUs13A')),
      '{{end}}',
    ].join('\n'),
  ),
);
parts.push('{{end}}');

parts.push('{{if eq .FilingStatus.OptOutNewTaxRegime "Y"}}');
parts.push(
  part(
    'Section 80C - Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C',
    'Schedule80C',
    [
      `<tr><td colspan="20">${list('.Schedule80C.Schedule80CDtls', [
        T('Policy number or Document Identification number', '.IdentificationNo', 12),
        A('Amount', '.Amount', 7),
      ])}</td></tr>`,
      line('Total', amt('.Schedule80C.TotalAmt')),
    ].join('\n'),
  ),
);
parts.push('{{end}}');

parts.push(
  part(
    '80CCC - Payment in respect of Pension Fund',
    'Schedule80CCC',
    [
      `<tr><td colspan="20">${list('.ITR1_IncomeDeductions.UsrDeductUndChapVIA.PensionContribution80CCC', [
        T('Type of identifier', '.TypeofIdentifier', 6),
        T('PRAN / identifier', '.NameofIdentifier', 7),
        A('Amount', '.Amount', 6),
      ])}</td></tr>`,
      line('Deduction u/s 80CCC', amt(`${U}.Section80CCC`)),
    ].join('\n'),
  ),
);

parts.push(
  `<div class="Schedule80CCDBlock">${heading('80CCD(1) - CONTRIBUTION TO PENSION SCHEME OF CENTRAL GOVERNMENT', 'Schedule80CCD1')}${table(
    line('Amount', amt(`${U}.Section80CCDEmployeeOrSE`)),
  )}${heading('80CCD(1B) - Contribution to pension scheme of Central Government', 'Schedule80CCD1B')}${table(
    line('Amount', amt(`${U}.Section80CCD1B`)),
  )}{{if or (ne (printNumber ${U}.Section80CCDEmployeeOrSE) "") (ne (printNumber ${U}.Section80CCD1B) "")}}${list(
    `${U}.PRANDtls`,
    [T('PRAN', '.PRANNum', 19)],
    { cls: 'TableA PRANDtls' },
  )}{{end}}</div>`,
);

// ---- 80D ----
const S80D = '.Schedule80D.Sec80DSelfFamSrCtznHealth';
const insList = (title, rec) =>
  `<tr><td colspan="20"><p>${title}</p>${list(`${S80D}.${rec}.Sch80DInsDtls`, [
    T('Name of the insurer', '.InsurerName', 7),
    T('Policy number', '.PolicyNo', 6),
    A('Health insurance amount', '.HealthInsAmt', 6),
  ])}</td></tr>` + line('Total payments', amt(`${S80D}.${rec}.TotalPayments`));
parts.push(
  part(
    'Schedule 80D',
    'Schedule80D',
    [
      `{{with ${S80D}}}`,
      row(cell('Whether you or any of your family member (excluding parents) is a senior citizen?', en('Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag', '.SeniorCitizenFlag'), 20)),
      line('(i) Self and family (if not senior citizen)', amt('.SelfAndFamily')),
      line('Health insurance premium', amt('.HealthInsPremSlfFam')),
      line('Preventive health check-up', amt('.PrevHlthChckUpSlfFam')),
      line('(ii) Self and family including senior citizen', amt('.SelfAndFamilySeniorCitizen')),
      line('Health insurance premium', amt('.HlthInsPremSlfFamSrCtzn')),
      line('Preventive health check-up', amt('.PrevHlthChckUpSlfFamSrCtzn')),
      line('Medical expenditure', amt('.MedicalExpSlfFamSrCtzn')),
      row(cell('Whether any one of your parents is a senior citizen?', en('Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag', '.ParentsSeniorCitizenFlag'), 20)),
      line('(iii) Parents (if not senior citizen)', amt('.Parents')),
      line('Health insurance premium', amt('.HlthInsPremParents')),
      line('Preventive health check-up', amt('.PrevHlthChckUpParents')),
      line('(iv) Parents including senior citizen', amt('.ParentsSeniorCitizen')),
      line('Health insurance premium', amt('.HlthInsPremParentsSrCtzn')),
      line('Preventive health check-up', amt('.PrevHlthChckUpParentsSrCtzn')),
      line('Medical expenditure', amt('.MedicalExpParentsSrCtzn')),
      line('Eligible amount of deduction', amt('.EligibleAmountOfDedn')),
      '{{end}}',
      insList('Health insurance of self and family', 'Sec80DSelfFamHIDtls'),
      insList('Health insurance of self and family including senior citizen', 'Sec80DSelfFamSrCtznHIDtls'),
      insList('Health insurance of parents', 'Sec80DParentsHIDtls'),
      insList('Health insurance of parents including senior citizen', 'Sec80DParentsSrCtznHIDtls'),
    ].join('\n'),
  ),
);

const disability = (sch, dependent) =>
  [
    `{{with .${sch}}}`,
    row(
      cell('Nature of disability', en(`${sch}.NatureOfDisability`, '.NatureOfDisability'), 7),
      cell('Type of disability', en(`${sch}.TypeOfDisability`, '.TypeOfDisability'), 7),
      money('Amount of deduction', amt('.DeductionAmount'), 6),
    ),
    ...(dependent
      ? [
          row(
            cell('Type of dependent', en(`${sch}.DependentType`, '.DependentType'), 7),
            cell('PAN of the dependent', num('.DependentPan'), 7),
            cell('Aadhaar of the dependent', num('.DependentAadhaar'), 6),
          ),
        ]
      : []),
    row(
      cell('Acknowledgement number of Form 10-IA', num('.Form10IAAckNum'), 10),
      cell('UDID number', num('.UDIDNum'), 10),
    ),
    '{{end}}',
  ].join('\n');
parts.push(part('Section 80U - Details of deduction in case of a person with disability', 'Schedule80U', disability('Schedule80U', false)));
parts.push(
  part(
    'Section 80DD - Details of deduction in respect of maintenance including medical treatment of a dependent who is a person with disability',
    'Schedule80DD',
    disability('Schedule80DD', true),
  ),
);

// ---- 80G ----
const donees = (rec, panPrinter) =>
  list(`.Schedule80G.${rec}.DoneeWithPan`, [
    T('Name of donee', '.DoneeWithPanName', 3),
    [
      'Address',
      4,
      `{{with .AddressDetail}}{{printNumber .AddrDetail}} {{printNumber .CityOrTownOrDistrict}} ${en(`Schedule80G.${rec}.DoneeWithPan.AddressDetail.StateCode`, '.StateCode')} {{printNumber .PinCode}}{{end}}`,
      'TableText',
    ],
    ['PAN of donee', 2, panPrinter('.DoneePAN'), 'TableText'],
    T('ARN', '.ArnNbr', 2),
    A('Donation in cash', '.DonationAmtCash', 2),
    A('Donation in other mode', '.DonationAmtOtherMode', 2),
    A('Total donation', '.DonationAmt', 2),
    A('Eligible amount of donation', '.EligibleDonationAmt', 2),
  ]);
const g80 = (letter, label, rec, tot) =>
  `<tr><td colspan="20"><p class="alignmentBorder">${letter} ${label}</p>${donees(rec, letter === 'D' ? amt : num)}</td></tr>` +
  row(
    money('Total in cash', amt(`.Schedule80G.${rec}.${tot[0]}Cash`), 5),
    money('Total in other mode', amt(`.Schedule80G.${rec}.${tot[0]}OtherMode`), 5),
    money('Total donation', amt(`.Schedule80G.${rec}.${tot[0]}`), 5),
    money('Total eligible amount', amt(`.Schedule80G.${rec}.${tot[1]}`), 5),
  );
parts.push(
  part(
    'Schedule 80G Details of donations entitled for deduction under section 80G',
    'Schedule80G',
    [
      g80('A', 'Donations entitled for 100% deduction without qualifying limit', 'Don100Percent', ['TotDon100Percent', 'TotEligibleDon100Percent']),
      g80('B', 'Donations entitled for 50% deduction without qualifying limit', 'Don50PercentNoApprReqd', ['TotDon50PercentNoApprReqd', 'TotEligibleDon50Percent']),
      g80('C', 'Donations entitled for 100% deduction subject to qualifying limit', 'Don100PercentApprReqd', ['TotDon100PercentApprReqd', 'TotEligibleDon100PercentApprReqd']),
      g80('D', 'Donations entitled for 50% deduction subject to qualifying limit', 'Don50PercentApprReqd', ['TotDon50PercentApprReqd', 'TotEligibleDon50PercentApprReqd']),
      row(
        money('E Total donations in cash', amt('.Schedule80G.TotalDonationsUs80GCash'), 5),
        money('Total donations in other mode', amt('.Schedule80G.TotalDonationsUs80GOtherMode'), 5),
        money('Total donations', amt('.Schedule80G.TotalDonationsUs80G'), 5),
        money('Total eligible donations', amt('.Schedule80G.TotalEligibleDonationsUs80G'), 5),
      ),
    ].join('\n'),
  ),
);

const GGA = 'Schedule80GGA.DonationDtlsSciRsrchRuralDev';
parts.push(
  part(
    'Schedule 80GGA Details of donations for scientific research or rural development',
    'Schedule80GGA',
    [
      `<tr><td colspan="20">${list('.Schedule80GGA.DonationDtlsSciRsrchRuralDev', [
        E('Relevant clause under which deduction is claimed', `${GGA}.RelevantClauseUndrDedClaimed`, '.RelevantClauseUndrDedClaimed', 4),
        T('Name of donee', '.NameOfDonee', 3),
        [
          'Address',
          3,
          `{{with .AddressDetail}}{{printNumber .AddrDetail}} {{printNumber .CityOrTownOrDistrict}} ${en(`${GGA}.AddressDetail.StateCode`, '.StateCode')} {{printNumber .PinCode}}{{end}}`,
          'TableText',
        ],
        T('PAN of donee', '.DoneePAN', 2),
        A('Donation in cash', '.DonationAmtCash', 2),
        A('Donation in other mode', '.DonationAmtOtherMode', 2),
        A('Total donation', '.DonationAmt', 2),
        A('Eligible amount of donation', '.EligibleDonationAmt', 2),
      ])}</td></tr>`,
      '{{with .Schedule80GGA}}',
      row(
        money('Total in cash', amt('.TotalDonationAmtCash80GGA'), 5),
        money('Total in other mode', amt('.TotalDonationAmtOtherMode80GGA'), 5),
        money('Total donations', amt('.TotalDonationsUs80GGA'), 5),
        money('Total eligible donations', amt('.TotalEligibleDonationAmt80GGA'), 5),
      ),
      '{{end}}',
    ].join('\n'),
  ),
);

parts.push(
  part(
    'Schedule 80GGC Details of contribution made to political parties',
    'Schedule80GGC',
    [
      `<tr><td colspan="20">${list('.Schedule80GGC.Schedule80GGCDetails', [
        T('Date of contribution', '.DonationDate', 2),
        T('Name of political party', '.PoliticalPartyName', 3),
        T('PAN of political party', '.PoliticalPartyPAN', 2),
        A('Contribution in cash', '.DonationAmtCash', 2),
        A('Contribution in other mode', '.DonationAmtOtherMode', 2),
        A('Total contribution', '.DonationAmt', 2),
        A('Eligible amount of contribution', '.EligibleDonationAmt', 2),
        T('Transaction reference number', '.TransactionRefNum', 2),
        T('IFSC code of bank', '.IFSCCode', 2),
      ])}</td></tr>`,
      '{{with .Schedule80GGC}}',
      row(
        money('Total in cash', amt('.TotalDonationAmtCash80GGC'), 5),
        money('Total in other mode', amt('.TotalDonationAmtOtherMode80GGC'), 5),
        money('Total contributions', amt('.TotalDonationsUs80GGC'), 5),
        money('Total eligible contributions', amt('.TotalEligibleDonationAmt80GGC'), 5),
      ),
      '{{end}}',
    ].join('\n'),
  ),
);

parts.push(
  part(
    'SCHEDULE IT - DETAILS OF ADVANCE TAX AND SELF ASSESSMENT TAX PAYMENTS',
    'ScheduleIT',
    [
      `<tr><td colspan="20">${list('.TaxPayments.TaxPayment', [
        T('BSR Code', '.BSRCode', 5),
        T('Date of Deposit (DD/MM/YYYY)', '.DateDep', 5),
        ['Serial Number of Challan', 4, num('.SrlNoOfChaln'), 'TableNumber'],
        A('Amount (Rs)', '.Amt', 5),
      ])}</td></tr>`,
      line('Total', amt('.TaxPayments.TotalTaxPayments')),
    ].join('\n'),
  ),
);

const deductor = (s1, s2) => [
  ['TAN of the Deductor/Collector', s1, '{{with .EmployerOrDeductorOrCollectDetl}}{{printNumber .TAN}}{{end}}', 'TableText'],
  ['Name of the Deductor/Collector', s2, '{{with .EmployerOrDeductorOrCollectDetl}}{{printNumber .EmployerOrDeductorOrCollecterName}}{{end}}', 'TableText'],
];
parts.push(
  part(
    'Schedule TDS1 - Details of Tax Deducted at Source from Salary [As per form 16 issued by Employer(s)]',
    'ScheduleTDS1',
    [
      `<tr><td colspan="20">${list('.TDSonSalaries.TDSonSalary', [
        ...deductor(4, 7),
        A('Income chargeable under Salaries', '.IncChrgSal', 4),
        A('Total tax deducted', '.TotalTDSSal', 4),
      ])}</td></tr>`,
      line('Total', amt('.TDSonSalaries.TotalTDSonSalaries')),
    ].join('\n'),
  ),
);
parts.push(
  part(
    'Schedule TDS2 - Details of Tax Deducted at Source from Income Other than Salary [As per form 16A issued by Deductor(s)]',
    'ScheduleTDS2',
    [
      `<tr><td colspan="20">${list('.TDSonOthThanSals.TDSonOthThanSal', [
        ...deductor(2, 3),
        E('TDS section', 'TDSonOthThanSals.TDSonOthThanSal.TDSSection', '.TDSSection', 4),
        E('Year of tax deduction', 'TDSonOthThanSals.TDSonOthThanSal.DeductedYr', '.DeductedYr', 2),
        A('Tax deducted', '.TotTDSOnAmtPaid', 3),
        A('TDS credit claimed this year', '.ClaimOutOfTotTDSOnAmtPaid', 2),
        A('Gross amount', '.AmtForTaxDeduct', 3),
      ])}</td></tr>`,
      line('Total', amt('.TDSonOthThanSals.TotalTDSonOthThanSals')),
    ].join('\n'),
  ),
);
parts.push(
  part(
    'Schedule TDS3 - Details of Tax Deducted at Source (As per Form 16C furnished by Payer(s))',
    'ScheduleTDS3',
    [
      `<tr><td colspan="20">${list('.ScheduleTDS3Dtls.TDS3Details', [
        T('PAN of Tenant', '.PANofTenant', 2),
        T('Aadhaar of Tenant', '.AadhaarofTenant', 2),
        T('Name of the Tenant', '.NameOfTenant', 3),
        E('TDS section', 'ScheduleTDS3Dtls.TDS3Details.TDSSection', '.TDSSection', 3),
        E('Year of tax deduction', 'ScheduleTDS3Dtls.TDS3Details.DeductedYr', '.DeductedYr', 2),
        A('Tax deducted', '.TDSDeducted', 2),
        A('TDS credit claimed this year', '.TDSClaimed', 2),
        A('Gross receipt', '.GrsRcptToTaxDeduct', 3),
      ])}</td></tr>`,
      line('Total', amt('.ScheduleTDS3Dtls.TotalTDS3Details')),
    ].join('\n'),
  ),
);
parts.push(
  part(
    'Sch TCS Details of Tax Collected at Source [As per Form 27D issued by the Collector(s)]',
    'ScheduleTCS',
    [
      `<tr><td colspan="20">${list('.ScheduleTCS.TCS', [
        ...deductor(3, 5),
        E('Year of collection', 'ScheduleTCS.TCS.CollectedYr', '.CollectedYr', 2),
        A('Tax collected', '.AmtTaxCollected', 3),
        A('TCS credit claimed this year', '.AmtTCSClaimedThisYear', 3),
        A('Total TCS', '.TotalTCS', 3),
      ])}</td></tr>`,
      line('Total', amt('.ScheduleTCS.TotalSchTCS')),
    ].join('\n'),
  ),
);

parts.push(
  part(
    'VERIFICATION',
    'Verification',
    [
      row(
        text(
          'I, <b>{{.Verification.Declaration.AssesseeVerName}}</b> son/ daughter of <b>{{.Verification.Declaration.FatherName}}</b> solemnly declare that to the best of my knowledge and belief, the information given in the return is correct and complete and is in accordance with the provisions of the Income-tax Act, 1961. I further declare that I am making this return in my capacity as <b>' +
            en('Verification.Capacity', '.Verification.Capacity') +
            '</b> and I am also competent to make this return and verify it. I am holding permanent account number <b>{{.Verification.Declaration.AssesseeVerPAN}}</b> (if allotted).',
          20,
        ),
      ),
      row(cell('Place', '{{.Verification.Place}}', 10), cell('Date', '{{printDateOfFiling .CreationInfo.JSONCreationDate}}', 10)),
      row(text('If the return has been prepared by a Tax Return Preparer (TRP) give further details below:', 20, 'alignmentBorder')),
      '{{with .TaxReturnPreparer}}',
      row(
        cell('Identification No. of TRP', '{{.IdentificationNoOfTRP}}', 7),
        cell('Name of TRP', '{{.NameOfTRP}}', 7),
        money('Amount to be reimbursed by the Government', amt('.ReImbFrmGov'), 6),
      ),
      '{{end}}',
    ].join('\n'),
  ),
);

const html = page(parts);
writeFileSync(out, html);
console.log(`wrote ${out} (${(html.match(/\{\{/g) || []).length} actions)`);
