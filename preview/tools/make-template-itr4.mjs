#!/usr/bin/env node
// Writes preview/templates/template_ITR4.html from the layout below: the
// parts of the form in order, each a table of items (label, value path and
// the function that prints it). Edit the layout here and run
// `node preview/tools/make-template-itr4.mjs`.
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { amt, num, bare, en, enVal, yesNo, zero, cell, money, text, row, line, heading, table, part, list, A, T, E, page, dividendVars, keepDividendBreakUp, dividendQuarters } from './template-kit.mjs';

const out = join(dirname(fileURLToPath(import.meta.url)), '..', 'templates', 'template_ITR4.html');

// A table of items: [code, label, value path, printer] (printer amt by default).
const items = (rows) => rows.map(([code, label, path, print = amt]) => line(`${code} ${label}`, print(path))).join('\n');
const within = (path, body) => `{{with ${path}}}\n${body}\n{{end}}`;
const inline = (path, body) => `{{with ${path}}}${body}{{end}}`;
const when = (cond, body, otherwise = '') => `{{if ${cond}}}${body}${otherwise ? `{{else}}${otherwise}` : ''}{{end}}`;
// Shown when the printed value is not empty.
const printed = (path) => `(ne (printNumber ${path}) "")`;
const tick = (label, path, span = 20) => row(cell(label, yesNo(path), span, 'CheckBoxInput'));
const note = (wording) => row(text(`<i>${wording}</i>`, 20));
const sub = (title) => row(text(title, 20, 'alignmentBorder'));
const inRow = (body) => `<tr><td colspan="20">${body}</td></tr>`;

const parts = [];

// ---- 1. header --------------------------------------------------------------
parts.push(`<div class="FormHeader">${table(
  row(
    `<td colspan="4"><p class="FormDetails">FORM</p><p class="FormDetails">ITR4</p><p class="FormDetails">SUGAM</p></td>`,
    `<td colspan="12"><p class="FormDetails">INDIAN INCOME TAX RETURN</p><p class="FormDetails">[For Individuals, HUFs and Firms (other than LLP) being a resident having total income up to Rs.50 lakh and having income from business or profession which is computed under sections 44AD, 44ADA or 44AE] [Not for an individual who is either Director in a company or has invested in unlisted equity shares or if income-tax is deferred on ESOP or has agricultural income more than Rs.5,000 or has assets (including financial interest in any entity) located outside India or has signing authority in any account located outside India or has income from any source outside India or is a person in whose case tax has been deducted u/s 194N or has brought forward loss or loss to be carried forward under any head of income] (Refer instructions for eligibility)</p></td>`,
    `<td colspan="4"><p class="FormDetails">Assessment Year</p><p class="FormDetails">${bare('.Form_ITR4.AssessmentYear')}-27</p></td>`,
  ),
)}</div>`);

// ---- 2. Part A General Information -------------------------------------------
// The primary and the secondary address: flat to town, state and country by
// code and description, PIN and ZIP joined by " / " when both are there.
const address = (rec, tables, letter) => [
  row(
    cell(`(A6${letter}) Flat/Door/Block No.`, num(`${rec}.ResidenceNo`), 5),
    cell(`(A7${letter}) Name of Premises/Building/Village`, num(`${rec}.ResidenceName`), 5),
    cell(`(A8${letter}) Road/Street/Post Office`, num(`${rec}.RoadOrStreet`), 5),
    cell(`(A9${letter}) Area/Locality`, num(`${rec}.LocalityOrArea`), 5),
  ),
  row(
    cell(`(A10${letter}) Town/City/District`, num(`${rec}.CityOrTownOrDistrict`), 5),
    cell(`(A11${letter}) State`, enVal(`${tables}.StateCode`, `${rec}.StateCode`), 5),
    cell(`(A12${letter}) Country/Region`, enVal(`${tables}.CountryCode`, `${rec}.CountryCode`), 5),
    cell(
      `(A13${letter}) PIN Code / ZIP Code`,
      `${num(`${rec}.PinCode`)}${when(`and ${printed(`${rec}.PinCode`)} ${printed(`${rec}.ZipCode`)}`, ' / ')}${num(`${rec}.ZipCode`)}`,
      5,
    ),
  ),
];

const FS = '.FilingStatus';
const regime = [
  // A23: the check boxes of the first question only for an individual or a HUF.
  when(
    'ne .PersonalInfo.Status "F"',
    tick('(A23) Have you filed Form 10-IEA in any earlier assessment year to opt for the old tax regime (i.e., to opt out of the new tax regime)?', `${FS}.Form10IEAEarlierAYOldRegime`),
  ),
  within(
    FS,
    [
      when(
        'eq .Form10IEAEarlierAYOldRegime "Y"',
        [
          row(
            cell('(a)(i) Assessment year in which Form 10-IEA was filed', num('.Form10IEAAssYear'), 10),
            cell('Acknowledgement number of that Form 10-IEA', num('.Form10IEAEarlierAYAckOldRegime'), 10),
          ),
          tick('(a)(ii) Have you opted in to the new tax regime again by filing Form 10-IEA in a later assessment year?', '.F10IEAEarlierAYNewRegime'),
          when(
            'eq .F10IEAEarlierAYNewRegime "Y"',
            row(
              cell('Assessment year in which you opted in to the new tax regime', num('.AssYrF10IEANewTaxReg'), 10),
              cell('Acknowledgement number of that Form 10-IEA', num('.Form10IEAEarlierAYAckNewRegime'), 10),
            ),
          ),
          when(
            'eq .F10IEAEarlierAYNewRegime "N"',
            [
              tick('(b) Have you filed Form 10-IEA for this assessment year to opt in to the new tax regime?', '.F10IEACurrAYNewRegime'),
              when(
                'eq .F10IEACurrAYNewRegime "Y"',
                row(
                  cell('Date of filing of Form 10-IEA', num('.F10IEADateCurrAYNewTax'), 10),
                  cell('Acknowledgement number of Form 10-IEA', num('.F10IEAAckNoCurrAYNewTax'), 10),
                ),
              ),
              when('eq .F10IEACurrAYNewRegime "N"', note('You continue in the old tax regime: file this return under the old tax regime.')),
            ].join('\n'),
          ),
        ].join('\n'),
      ),
      when(
        'eq .Form10IEAEarlierAYOldRegime "N"',
        [
          tick('(B) Have you filed Form 10-IEA for this assessment year to opt for the old tax regime?', '.F10IEACurrAYOldRegime'),
          when(
            'eq .F10IEACurrAYOldRegime "Y"',
            row(
              cell('Date of filing of Form 10-IEA', num('.F10IEADateCurrAYOldTax'), 10),
              cell('Acknowledgement number of Form 10-IEA', num('.F10IEAAckNoCurrAYOldTax'), 10),
            ),
          ),
          when('eq .F10IEACurrAYOldRegime "N"', note('You have not opted out of the new tax regime: file this return under the new tax regime.')),
        ].join('\n'),
      ),
    ].join('\n'),
  ),
  note(
    'The new tax regime under section 115BAC(1A) applies by default. A taxpayer with income from business or profession who wishes to opt out of it has to file Form 10-IEA on or before the due date u/s 139(1).',
  ),
].join('\n');

const seventhProviso = within(
  FS,
  [
    tick(
      '(A24) Are you filing this return of income under the seventh proviso to section 139(1) but otherwise not required to furnish a return of income?',
      '.SeventhProvisio139',
    ),
    note('Fill in the items below only if the return is filed under the seventh proviso to section 139(1) because one of these conditions is met.'),
    row(
      cell('(i) Have you deposited an amount or aggregate of amounts exceeding Rs. 1 crore in one or more current accounts maintained with a bank or a co-operative bank?', yesNo('.DepAmtAggAmtExcd1CrPrYrFlg'), 14, 'CheckBoxInput'),
      money('Amount (Rs)', amt('.AmtSeventhProvisio139i'), 6),
    ),
    row(
      cell('(ii) Have you incurred expenditure of an amount or aggregate of amounts exceeding Rs. 2 lakh for travel to a foreign country for yourself or for any other person?', yesNo('.IncrExpAggAmt2LkTrvFrgnCntryFlg'), 14, 'CheckBoxInput'),
      money('Amount (Rs)', amt('.AmtSeventhProvisio139ii'), 6),
    ),
    row(
      cell('(iii) Have you incurred expenditure of an amount or aggregate of amounts exceeding Rs. 1 lakh on payment of electricity during the previous year?', yesNo('.IncrExpAggAmt1LkElctrctyPrYrFlg'), 14, 'CheckBoxInput'),
      money('Amount (Rs)', amt('.AmtSeventhProvisio139iii'), 6),
    ),
    tick('(iv) Are you required to file a return as per other conditions prescribed under clause (iv) of the seventh proviso to section 139(1)?', '.Clauseiv7provisio139i'),
    inRow(
      list('.Clauseiv7provisio139iDtls', [
        E('Condition', 'FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature', '.Clauseiv7provisio139iNature', 14),
        A('Amount (Rs)', '.Clauseiv7provisio139iAmount', 5),
      ]),
    ),
  ].join('\n'),
);

const representative = within(
  FS,
  [
    tick('(A25) Is this return being filed by a representative assessee?', '.AsseseeRepFlg'),
    within(
      '.AssesseeRep',
      row(
        cell('(1) Name of the representative', num('.RepName'), 7),
        cell('(2) E-mail address of the representative', en('FilingStatus.AssesseeRep.RepEmailID', '.RepEmailID'), 7),
        cell(
          '(3) Mobile number of the representative',
          when(`and ${printed('.CountryCodeRepMobileNo')} ${printed('.RepMobileNo')}`, `+${num('.CountryCodeRepMobileNo')} ${num('.RepMobileNo')}`),
          6,
        ),
      ),
    ),
  ].join('\n'),
);

parts.push(
  `<div class="PartAGenBlock">${heading('PART A GENERAL INFORMATION', 'PartAGen')}${table(
    [
      within(
        '.PersonalInfo',
        [
          row(
            cell('(A1) First Name', num('.AssesseeName.FirstName'), 5),
            cell('(A2) Middle Name', num('.AssesseeName.MiddleName'), 5),
            cell('(A3) Last Name / Name of HUF or firm', num('.AssesseeName.SurNameOrOrgName'), 10),
          ),
          row(cell('(A4) PAN', num('.PAN'), 10), cell('(A5) Date of Birth / Formation (DD/MM/YYYY)', num('.DOB'), 10)),
          sub('Address'),
          ...address('.Address', 'PersonalInfo.Address', 'a'),
          tick('Is your secondary address the same as the address above?', '.SecondaryAdd'),
          sub('Secondary address'),
          ...address('.AlternateAddress', 'PersonalInfo.AlternateAddress', 'b'),
          row(
            cell('(A14) Aadhaar Number (12 digits)', '{{printMaskedAadharNo .AadhaarCardNo}}', 10),
            cell('(A15) Status', en('PersonalInfo.Status', '.Status'), 10),
          ),
          row(
            cell('(A16) Mobile No. 1', `${num('.Address.CountryCodeMobile')} ${num('.Address.MobileNo')}`, 7),
            cell('Residential/Office Phone Number with STD code', `${num('.Address.Phone.STDcode')} ${num('.Address.Phone.PhoneNo')}`, 7),
            cell('(A17) Mobile No. 2', `${num('.Address.CountryCodeMobileNoSec')} ${num('.Address.MobileNoSec')}`, 6),
          ),
          row(cell('(A18a) Email Address-1 (self)', num('.Address.EmailAddress'), 10), cell('(A18b) Email Address-2', num('.Address.EmailAddressSec'), 10)),
          row(cell('(A19) Nature of employment', en('PersonalInfo.EmployerCategory', '.EmployerCategory'), 20)),
        ].join('\n'),
      ),
      within(
        FS,
        [
          row(cell('(A20) Filed u/s (or in response to notice u/s)', en('FilingStatus.ReturnFileSec', '.ReturnFileSec'), 20)),
          row(
            cell('(A21) If revised/defective, enter the Receipt No. of the original return', amt('.ReceiptNo'), 10),
            cell('Date of filing of the original return (DD/MM/YYYY)', amt('.OrigRetFiledDate'), 10),
          ),
          row(
            cell('(A22) If filed in response to a notice u/s 139(9)/142(1)/148/153C, or an order u/s 119(2)(b), enter the unique number/Document Identification Number (DIN)', amt('.NoticeNo'), 10),
            cell('Date of such notice or order (DD/MM/YYYY)', amt('.NoticeDateUnderSec'), 10),
          ),
        ].join('\n'),
      ),
      regime,
      seventhProviso,
      representative,
    ].join('\n'),
  )}</div>`,
);

// ---- 3. Part B Gross Total Income -------------------------------------------
const ID = '.IncomeDeductions';
const PD = 'IncomeDeductions.PropertyDetails';
const house = [
  `{{range .PropertyDetails}}{{$h := .HPSNo}}`,
  sub('House property {{$h}}'),
  within(
    '.AddressDetailWithZipCode',
    [
      row(
        cell('Address of property', bare('.AddrDetail'), 8),
        cell('Town/City/District', bare('.CityOrTownOrDistrict'), 4),
        cell('State', `${bare('.StateCode')} - ${en(`${PD}.AddressDetailWithZipCode.StateCode`, '.StateCode')}`, 4),
        cell('Country/Region', `${bare('.CountryCode')} - ${en(`${PD}.AddressDetailWithZipCode.CountryCode`, '.CountryCode')}`, 4),
      ),
      row(cell('PIN Code', num('.PinCode'), 10), cell('ZIP Code', num('.ZipCode'), 10)),
    ].join('\n'),
  ),
  row(
    cell('Owner of the property', en(`${PD}.PropertyOwner`, '.PropertyOwner'), 5),
    cell('Description of the owner (if others)', when('eq .PropertyOwner "OT"', bare('.PropertyOwnerOther')), 5),
    cell('Is the property co-owned?', en(`${PD}.PropCoOwnedFlg`, '.PropCoOwnedFlg'), 5),
    cell('Your percentage of share in the property (%)', bare('.AsseseeShareProperty'), 5),
  ),
  inRow(
    `<p>Name, PAN/Aadhaar and share of the co-owner(s)</p>${list('.CoOwners', [
      T('Name of co-owner', '.NameCoOwner', 7),
      T('PAN of co-owner', '.PAN_CoOwner', 4),
      T('Aadhaar of co-owner', '.Aadhaar_CoOwner', 4),
      T('Percentage share in the property', '.PercentShareProperty', 4),
    ])}`,
  ),
  row(cell('Type of house property', en(`${PD}.IfLetOut`, '.IfLetOut'), 20)),
  inRow(
    `<p>Name, PAN/Aadhaar of the tenant(s) (if let out)</p>${list('.TenantDetails', [
      T('Name of tenant', '.NameofTenant', 6),
      T('PAN of tenant', '.PANofTenant', 4),
      T('Aadhaar of tenant', '.AadhaarofTenant', 4),
      T('PAN/TAN of tenant (if TDS credit is claimed)', '.PANTANofTenant', 5),
    ])}`,
  ),
  within(
    '.Rentdetails',
    [
      items([
        ['{{$h}}a', 'Gross rent received/ receivable/ letable value during the year', '.AnnualLetableValue'],
        ['{{$h}}b', 'Amount of rent which cannot be realised', '.RentNotRealized'],
        ['{{$h}}c', 'Tax paid to local authorities', '.LocalTaxes'],
        ['{{$h}}d', 'Total (b + c)', '.TotalUnrealizedAndTax'],
        ['{{$h}}e', 'Annual value (a - d)', '.BalanceALV'],
        ['{{$h}}f', 'Annual value of the property owned (own percentage share x e)', '.AnnualOfPropOwned'],
        ['{{$h}}g', '30% of f', '.ThirtyPercentOfBalance'],
        ['{{$h}}h', 'Interest payable on borrowed capital', '.IntOnBorwCap'],
      ]),
      inRow(
        `<p>Details of the loan for interest on borrowed capital u/s 24(b)</p>${list('.Section24B.Section24BDtls', [
          E('Loan taken from', `${PD}.Rentdetails.Section24B.Section24BDtls.LoanTknFrom`, '.LoanTknFrom', 2),
          T('Name of the bank/institution', '.BankOrInstnName', 3),
          T('Loan account number', '.LoanAccNoOfBankOrInstnRefNo', 3),
          T('Date of sanction of loan', '.DateofLoan', 2),
          A('Total amount of loan', '.TotalLoanAmt', 3),
          A('Loan outstanding as on 31.03.2026', '.LoanOutstndngAmt', 3),
          A('Interest u/s 24(b)', '.InterestUs24B', 3),
        ])}`,
      ),
      line('Total interest u/s 24(b)', amt('.Section24B.TotalInterestUs24B')),
      `</table><table>${zero(20)}`,
      items([
        ['{{$h}}i', 'Total (g + h)', '.TotalDeduct'],
        ['{{$h}}j', 'Arrears/unrealised rent received during the year less 30%', '.ArrearsUnrealizedRentRcvd'],
        ['{{$h}}k', 'Income chargeable under the head "House Property" (f - i + j)', '.IncomeOfHP'],
      ]),
    ].join('\n'),
  ),
  '{{end}}',
].join('\n');

// Dividends: the quarterly break-up of the last row whose nature is "DIV".
const dividends = [
  dividendVars,
  inRow(
    list(
      '.OthersInc.OthersIncDtlsOthSrc',
      [
        E('Nature of income', 'IncomeDeductions.OthersInc.OthersIncDtlsOthSrc.OthSrcNatureDesc', '.OthSrcNatureDesc', 8),
        T('Description (if any other)', '.OthSrcOthNatOfInc', 6),
        A('Amount', '.OthSrcOthAmount', 5),
      ],
      {
        inside: keepDividendBreakUp,
      },
    ),
  ),
  inRow(
    dividendQuarters('Quarterly break-up of dividend income'),
  ),
].join('\n');

parts.push(
  `<div class="IncomeDeductionsBlock">${heading('PART B GROSS TOTAL INCOME', 'IncomeDeductions')}${table(
    [
      within(
        ID,
        [
          line('B1 Income from Business or Profession (E8 of Schedule BP)', amt('.IncomeFromBusinessProf')),
          sub('B2 Salary / Pension'),
          items([
            ['i', 'Gross Salary (ia + ib + ic)', '.GrossSalary'],
            ['ia', 'Salary as per section 17(1)', '.Salary'],
            ['ib', 'Value of perquisites as per section 17(2)', '.PerquisitesValue'],
            ['ic', 'Profit in lieu of salary as per section 17(3)', '.ProfitsInSalary'],
            ['ii', 'Less: Allowances to the extent exempt u/s 10 (ensure that it is included in salary income u/s 17(1)/17(2)/17(3))', '.AllwncExemptUs10.TotalAllwncExemptUs10'],
          ]),
          inRow(
            list('.AllwncExemptUs10.AllwncExemptUs10Dtls', [
              E('Nature of exempt allowance', 'IncomeDeductions.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc', '.SalNatureDesc', 14),
              A('Amount', '.SalOthAmount', 5),
            ]),
          ),
          items([
            ['iii', 'Net Salary (i - ii)', '.NetSalary'],
            ['iv', 'Deductions u/s 16 (iva + ivb + ivc)', '.DeductionUs16'],
            ['iva', 'Standard deduction u/s 16(ia)', '.DeductionUs16ia'],
            ['ivb', 'Entertainment allowance u/s 16(ii)', '.EntertainmntalwncUs16ii'],
            ['ivc', 'Professional tax u/s 16(iii)', '.ProfessionalTaxUs16iii'],
            ['v', 'Income chargeable under the head "Salaries" (iii - iv)', '.IncomeFromSal'],
          ]),
        ].join('\n'),
      ),
      `</table></div><div class="HousePropertyBlock">${heading('B3 Income from House Property', 'HouseProperty')}<table>${zero(20)}`,
      within(
        ID,
        [
          house,
          `</table><table>${zero(20)}`,
          line('B3 Income chargeable under the head "House Property" (total of all properties)', amt('.TotalIncomeChargeableUnHP')),
          note('Loss from house property can be set off only against other income of this year, up to Rs. 2 lakh; it cannot be carried forward in this form.'),
          note('Furnish the PAN or TAN of the tenant where tax has been deducted on the rent and credit of that tax is claimed.'),
          sub('B4 Income from Other Sources'),
          line('B4 Income chargeable under the head "Income from Other Sources"', amt('.IncomeOthSrc')),
          dividends,
          line('Less: Deduction u/s 57(iia) (in case of family pension only)', amt('.DeductionUs57iia')),
          line('B5 Gross Total Income (B1 + B2 + B3 + B4)', amt('.GrossTotIncomeIncLTCG112A')),
          note('A taxpayer who has brought forward losses or losses to be carried forward under any head of income has to file ITR-3 or ITR-5, as applicable, and not this form.'),
        ].join('\n'),
      ),
    ].join('\n'),
  )}</div>`,
);

// ---- 4. Part C Deductions and Taxable Total Income ------------------------------
const U = '.IncomeDeductions.UsrDeductUndChapVIA';
const D = '.IncomeDeductions.DeductUndChapVIA';
const both = (m) => `<td colspan="4" class="integer">${amt(`${U}.${m}`)}</td><td colspan="4" class="integer">${amt(`${D}.${m}`)}</td>`;
const ded = (code, label, m) => row(text(`${code} ${label}`, 12), both(m));
parts.push(
  part(
    'Part C - Deductions and Taxable Total Income (refer instructions for deductions limits as per Chapter VI-A)',
    'PartC',
    [
      `<tr><th colspan="12">Section</th><th colspan="4">Amount</th><th colspan="4">System Calculated</th></tr>`,
      ded('C1', '80C - Life insurance premia, provident fund, tuition fees and the like', 'Section80C'),
      ded('C2', '80CCC - Payment in respect of pension fund', 'Section80CCC'),
      ded('C3', '80CCD(1) - Contribution to pension scheme of Central Government by the taxpayer', 'Section80CCDEmployeeOrSE'),
      ded('C4', '80CCD(1B) - Further contribution to pension scheme of Central Government', 'Section80CCD1B'),
      ded('C5', '80CCD(2) - Contribution to pension scheme of Central Government by the employer', 'Section80CCDEmployer'),
      ded('C6', '80D - Health insurance premia and medical expenditure', 'Section80D'),
      ded('C7', '80DD - Maintenance including medical treatment of a dependant with disability', 'Section80DD'),
      `<tr>${inline(
        U,
        when(
          'ne .Section80DDBUsrType ""',
          text('C8 80DDB - Medical treatment of specified disease', 4) +
            cell('Self or dependent', en('IncomeDeductions.UsrDeductUndChapVIA.Section80DDBUsrType', '.Section80DDBUsrType'), 4) +
            cell('Name of the specified disease', en('IncomeDeductions.UsrDeductUndChapVIA.NameOfSpecDisease80DDB', '.NameOfSpecDisease80DDB'), 4),
          text('C8 80DDB - Medical treatment of specified disease', 12),
        ),
      )}${both('Section80DDB')}</tr>`,
      ded('C9', '80E - Interest on loan taken for higher education', 'Section80E'),
      ded('C10', '80EE - Interest on loan taken for residential house property', 'Section80EE'),
      ded('C11', '80EEA - Interest on loan taken for certain house property', 'Section80EEA'),
      ded('C12', '80EEB - Interest on loan taken for purchase of an electric vehicle', 'Section80EEB'),
      ded('C13', '80G - Donations to certain funds, charitable institutions, etc.', 'Section80G'),
      `<tr>${inline(
        U,
        when(
          printed('.Section80GG'),
          text('C14 80GG - Rent paid', 6) + cell('Acknowledgement number of Form 10BA', num('.Form10BAAckNum'), 6),
          text('C14 80GG - Rent paid', 12),
        ),
      )}${both('Section80GG')}</tr>`,
      ded('C15', '80GGC - Contribution to political parties', 'Section80GGC'),
      ded('C16', '80TTA - Interest on deposits in savings account', 'Section80TTA'),
      ded('C17', '80TTB - Interest on deposits in case of senior citizens', 'Section80TTB'),
      ded('C18', '80U - In case of a person with disability', 'Section80U'),
      ded('C18a', '80CCH - Contribution to the Agnipath Scheme', 'AnyOthSec80CCH'),
      row(text('C18b Any other deduction', 12), '<td colspan="4" class="integer"></td><td colspan="4" class="integer"></td>'),
      ded('C19', 'Total deductions', 'TotalChapVIADeductions'),
      row(text('C20 Taxable Total Income (B5 - C19)', 12), '<td colspan="4" class="integer"></td>', `<td colspan="4" class="integer">${amt('.IncomeDeductions.TotalIncome')}</td>`),
      note('Taxable total income includes long-term capital gains u/s 112A up to Rs. 1.25 lakh, on which no tax is payable.'),
    ].join('\n'),
  ),
);

// ---- 5. Part D Tax Computations and Tax Status ------------------------------------
parts.push(
  part(
    'PART D - TAX COMPUTATIONS AND TAX STATUS',
    'TaxComputation',
    [
      within(
        '.TaxComputation',
        items([
          ['D1', 'Tax payable on total income', '.TotalTaxPayable'],
          ['D2', 'Rebate u/s 87A', '.Rebate87A'],
          ['D3', 'Tax payable after rebate (D1 - D2)', '.TaxPayableOnRebate'],
          ['D4', 'Health and education cess @ 4% on D3', '.EducationCess'],
          ['D5', 'Total tax and cess (D3 + D4)', '.GrossTaxLiability'],
          ['D6', 'Relief u/s 89', '.Section89'],
          ['D7', 'Balance tax after relief (D5 - D6)', '.NetTaxLiability'],
          ['D8', 'Interest u/s 234A', '.IntrstPay.IntrstPayUs234A'],
          ['D9', 'Interest u/s 234B', '.IntrstPay.IntrstPayUs234B'],
          ['D10', 'Interest u/s 234C', '.IntrstPay.IntrstPayUs234C'],
          ['D11', 'Fee u/s 234F', '.IntrstPay.LateFilingFee234F'],
          ['D11a', 'Fee u/s 234I', '.IntrstPay.FeeFurnish234I'],
          ['D12', 'Total tax, fee and interest (D7 + D8 + D9 + D10 + D11 + D11a)', '.TotTaxPlusIntrstPay'],
        ]),
      ),
      within(
        '.TaxPaid',
        [
          items([
            ['D13', 'Advance tax (from Schedule IT)', '.TaxesPaid.AdvanceTax'],
            ['D14', 'Self-assessment tax (from Schedule IT)', '.TaxesPaid.SelfAssessmentTax'],
            ['D15', 'TDS (total of column 5 of Schedules TDS1 and TDS2)', '.TaxesPaid.TDS'],
            ['D16', 'TCS (total of column 5 of Schedule TCS)', '.TaxesPaid.TCS'],
            ['D17', 'Total taxes paid (D13 + D14 + D15 + D16)', '.TaxesPaid.TotalTaxesPaid'],
            ['D18', 'Amount payable (D12 - D17, if D12 > D17)', '.BalTaxPayable'],
          ]),
        ].join('\n'),
      ),
      line('D19 Refund (D17 - D12, if D17 > D12)', amt('.Refund.RefundDue')),
      sub('D20 Exempt income (for reporting purposes)'),
      inRow(
        list('.TaxExmpIntIncDtls.OthersInc.OthersIncDtls', [
          E('Category', 'TaxExmpIntIncDtls.OthersInc.OthersIncDtls.Category', '.Category', 5),
          E('Sub-category', 'TaxExmpIntIncDtls.OthersInc.OthersIncDtls.SubCategory', '.SubCategory', 6),
          ['Description', 4, bare('.Description'), 'TableText'],
          A('Amount', '.OthAmount', 4),
        ]),
      ),
      line('Total exempt income', amt('.TaxExmpIntIncDtls.OthersInc.OthersTotalTaxExe')),
      sub('D20(a) Long-term capital gains u/s 112A not chargeable to tax'),
      within(
        '.LTCG112A',
        items([
          ['i', 'Total sale consideration', '.TotSaleCnsdrn'],
          ['ii', 'Total cost of acquisition', '.TotCstAcqisn'],
          ['iii', 'Long-term capital gains on sale of listed equity shares, equity oriented funds and business trust units u/s 112A (i - ii)', '.LongCap112A'],
        ]),
      ),
      sub('D21 Details of all bank accounts held in India at any time during the previous year (excluding dormant accounts)'),
      inRow(
        list('.Refund.BankAccountDtls.AddtnlBankDetails', [
          T('IFS Code of the bank', '.IFSCCode', 3),
          T('Name of the bank', '.BankName', 5),
          A('Account number', '.BankAccountNo', 4),
          E('Type of account', 'Refund.BankAccountDtls.AddtnlBankDetails.AccountType', '.AccountType', 4),
          ['Select the account for credit of refund', 3, '<input type="checkbox" {{comp .UseForRefund "true"}}>', 'TableText'],
        ]),
      ),
      note('Report every bank account held in India at any time during the previous year, except dormant accounts.'),
      note('At least one account has to be selected for the credit of a refund.'),
      note('Where several accounts are selected for the refund, ZXQ credits the refund to one of the validated accounts of its choice.'),
    ].join('\n'),
  ),
);

// ---- 6. Schedule BP ----------------------------------------------------------
const BP = '.ScheduleBP';
const natures = (path, codeMember, table, nameHead) =>
  inRow(
    list(`${BP}.${path}`, [
      T(nameHead, '.NameOfBusiness', 7),
      ['Business code', 6, enVal(table, `.${codeMember}`), 'TableDropDown'],
      T('Description', '.Description', 6),
    ]),
  );
parts.push(
  part(
    'SCHEDULE BP - DETAILS OF INCOME FROM BUSINESS OR PROFESSION',
    'ScheduleBP',
    [
      sub('COMPUTATION OF PRESUMPTIVE BUSINESS INCOME UNDER SECTION 44AD'),
      natures('NatOfBus44AD', 'CodeAD', 'ScheduleBP.NatOfBus44AD.CodeAD', 'Name of business'),
      within(
        `${BP}.PersumptiveInc44AD`,
        items([
          ['E1', 'Gross turnover or gross receipts (a + b + c) (not to exceed Rs. 2 crore, or Rs. 3 crore where cash receipts do not exceed 5% of the total)', '.GrsTotalTrnOver'],
          ['E1a', 'Through a/c payee cheque or a/c payee bank draft or bank electronic clearing system received before the specified date', '.GrsTrnOverBank'],
          ['E1b', 'Any mode other than a/c payee cheque or bank draft or bank electronic clearing system (cash)', '.GrsTotalTrnOverInCash'],
          ['E1c', 'Any other mode', '.GrsTrnOverAnyOthMode'],
          ['E2a', 'Presumptive income at 6% of E1a, or the higher income actually earned', '.PersumptiveInc44AD6Per'],
          ['E2b', 'Presumptive income at 8% of E1b and E1c, or the higher income actually earned', '.PersumptiveInc44AD8Per'],
          ['E2c', 'Total presumptive income u/s 44AD (E2a + E2b)', '.TotPersumptiveInc44AD'],
        ]),
      ),
      note('A taxpayer whose income is lower than the presumptive rates, or who otherwise has to keep books and have them audited u/s 44AB, files ITR-3 or ITR-5, not this form.'),
      sub('COMPUTATION OF PRESUMPTIVE INCOME FROM PROFESSIONS UNDER SECTION 44ADA'),
      natures('NatOfBus44ADA', 'CodeADA', 'ScheduleBP.NatOfBus44ADA.CodeADA', 'Name of business / profession'),
      within(
        `${BP}.PersumptiveInc44ADA`,
        items([
          ['E3', 'Gross receipts (a + b + c) (not to exceed Rs. 50 lakh, or Rs. 75 lakh where cash receipts do not exceed 5% of the total)', '.GrsReceipt'],
          ['E3a', 'Through a/c payee cheque or a/c payee bank draft or bank electronic clearing system received before the specified date', '.GrsTrnOverBank44ADA'],
          ['E3b', 'Any mode other than a/c payee cheque or bank draft or bank electronic clearing system (cash)', '.GrsTotalTrnOverInCash44ADA'],
          ['E3c', 'Any other mode', '.GrsTrnOverAnyOthMode44ADA'],
          ['E4', 'Presumptive income u/s 44ADA (50% of E3, or the higher income actually earned)', '.TotPersumptiveInc44ADA'],
        ]),
      ),
      note('A professional whose income is lower than 50% of the gross receipts has to keep books, have them audited u/s 44AB and file ITR-3 or ITR-5.'),
      sub('COMPUTATION OF PRESUMPTIVE INCOME FROM GOODS CARRIAGES UNDER SECTION 44AE'),
      natures('NatOfBus44AE', 'CodeAE', 'ScheduleBP.NatOfBus44AE.CodeAE', 'Name of business'),
      inRow(
        list(`${BP}.GoodsDtlsUs44AE`, [
          T('Registration No. of goods carriage', '.RegNumberGoodsCarriage', 4),
          E('Whether owned / leased / hired', 'ScheduleBP.GoodsDtlsUs44AE.OwnedLeasedHiredFlag', '.OwnedLeasedHiredFlag', 4),
          A('Tonnage capacity (in MT)', '.TonnageCapacity', 3),
          T('Number of months owned / leased / hired', '.HoldingPeriod', 4),
          A('Presumptive income u/s 44AE', '.PresumptiveIncome', 4),
        ]),
      ),
      note('Presumptive income per goods carriage: Rs. 1,000 per ton of gross vehicle weight or unladen weight for every month or part of a month for a heavy goods vehicle (above 12 MT), otherwise Rs. 7,500 for every month or part of a month, or the higher income actually earned.'),
      within(
        `${BP}.PersumptiveInc44AE`,
        items([
          ['E5', 'Total presumptive income from goods carriages u/s 44AE', '.TotPersumInc44AE'],
          ['E6', 'Salary and interest paid to the partners (to be filled in by a firm only)', '.SalInterestByFirm'],
          ['E7', 'Total presumptive income u/s 44AE (E5 - E6)', '.TotalPersumptiveInc'],
          ['E8', 'Income chargeable under Business or Profession (E2c + E4 + E7)', '.IncChargeableUnderBus'],
        ]),
      ),
      sub('INFORMATION REGARDING TURNOVER/GROSS RECEIPT REPORTED FOR GST'),
      inRow(
        list(`${BP}.TurnoverGrsRcptForGSTIN`, [
          T('E9 GSTIN No(s).', '.GSTINNo', 10),
          A('Annual value of outward supplies as per the GST return(s) filed', '.AmtTurnGrossRcptGSTIN', 9),
        ]),
      ),
      line('E10 Total turnover / gross receipts reported in the GST returns', amt(`${BP}.TotalTurnoverGrsRcptGSTIN`)),
      sub('FINANCIAL PARTICULARS OF THE BUSINESS AS ON 31ST MARCH, 2026'),
      within(
        `${BP}.FinanclPartclrOfBusiness`,
        items([
          ['E11', "Partners / members' own capital", '.PartnerMemberOwnCapital'],
          ['E12', 'Secured loans', '.SecuredLoans'],
          ['E13', 'Unsecured loans', '.UnSecuredLoans'],
          ['E14', 'Advances', '.Advances'],
          ['E15', 'Sundry creditors', '.SundryCreditors'],
          ['E16', 'Other liabilities', '.OthrCurrLiab'],
          ['E17', 'Total capital and liabilities (E11 + E12 + E13 + E14 + E15 + E16)', '.TotCapLiabilities'],
          ['E18', 'Fixed assets', '.FixedAssets'],
          ['E18a', 'Investments', '.Investments'],
          ['E19', 'Inventories', '.Inventories'],
          ['E20', 'Sundry debtors', '.SundryDebtors'],
          ['E21', 'Balance with banks', '.BalWithBanks'],
          ['E22', 'Cash-in-hand', '.CashInHand'],
          ['E23', 'Loans and advances', '.LoansAndAdvances'],
          ['E24', 'Other assets', '.OtherAssets'],
          ['E25', 'Total assets (E18 + E18a + E19 + E20 + E21 + E22 + E23 + E24)', '.TotalAssets'],
        ]),
      ),
      note('E15, E19, E20, E21 and E22 have to be filled in; the others as applicable.'),
    ].join('\n'),
  ),
);

// ---- 7. Schedules of taxes paid ---------------------------------------------------
const collector = (s1, s2) => [
  ['TAN of the deductor / collector', s1, `{{with .EmployerOrDeductorOrCollectDetl}}${num('.TAN')}{{end}}`, 'TableText'],
  ['Name of the deductor / collector', s2, `{{with .EmployerOrDeductorOrCollectDetl}}${num('.EmployerOrDeductorOrCollecterName')}{{end}}`, 'TableText'],
];
const taxSchedule = (title, cls, path, cols, totalLabel, totalPath, wording) =>
  part(title, cls, [inRow(list(path, cols)), line(totalLabel, amt(totalPath)), note(wording)].join('\n'));
const tdsColumns = (prefix, carriedSpan = 2) => [
  E('Section', `${prefix}.TDSSection`, '.TDSSection', 2),
  E('Financial year of deduction', `${prefix}.DeductedYr`, '.DeductedYr', 2),
  A('TDS brought forward', '.BroughtFwdTDSAmt', 2),
  A('TDS of FY 2025-26 (deducted)', '.TDSDeducted', 2),
  A('TDS claimed this year', '.TDSClaimed', 2),
  A('Gross amount', '.GrossAmount', 2),
  E('Head of income', `${prefix}.HeadOfIncome`, '.HeadOfIncome', 2),
  A('TDS carried forward', '.TDSCreditCarriedFwd', carriedSpan),
];
parts.push(
  taxSchedule(
    'Schedule IT - Details of advance tax and self-assessment tax payments',
    'ScheduleIT',
    '.ScheduleIT.TaxPayment',
    [T('BSR code', '.BSRCode', 5), T('Date of deposit (DD/MM/YYYY)', '.DateDep', 5), ['Serial number of challan', 4, num('.SrlNoOfChaln'), 'TableNumber'], A('Tax paid', '.Amt', 5)],
    'Total',
    '.ScheduleIT.TotalTaxPayments',
    'Enter the totals of advance tax and self-assessment tax in D13 and D14.',
  ),
  taxSchedule(
    'Schedule TCS - Details of tax collected at source [as per Form 27D issued by the collector(s)]',
    'ScheduleTCS',
    '.ScheduleTCS.TCS',
    [...collector(3, 5), A('Tax collected', '.Amtfrom26AS', 3), A('Total TCS', '.TotalTCS', 4), A('Amount of TCS claimed this year', '.AmtTCSClaimedThisYear', 4)],
    'Total',
    '.ScheduleTCS.TotalSchTCS',
    'Enter the total of column 5 in D16.',
  ),
  taxSchedule(
    'Schedule TDS1 - Details of tax deducted at source from salary [as per Form 16 issued by the employer(s)]',
    'ScheduleTDS1',
    '.TDSonSalaries.TDSonSalary',
    [...collector(4, 7), A('Income chargeable under salaries', '.IncChrgSal', 4), A('Total tax deducted', '.TotalTDSSal', 4)],
    'Total',
    '.TDSonSalaries.TotalTDSonSalaries',
    'Enter the total of column 5 in D15.',
  ),
  taxSchedule(
    'Schedule TDS2(i) - Details of tax deducted at source on income other than salary [as per Form 16A issued by the deductor(s)]',
    'ScheduleTDS2',
    '.TDSonOthThanSals.TDSonOthThanSalDtls',
    [T('TAN of the deductor', '.TANOfDeductor', 3), ...tdsColumns('TDSonOthThanSals.TDSonOthThanSalDtls')],
    'Total',
    '.TDSonOthThanSals.TotalTDSonOthThanSals',
    'Enter the TDS claimed this year in D15.',
  ),
  taxSchedule(
    'Schedule TDS2(ii) - Details of tax deducted at source [as per Form 16C or 16D furnished by the payer(s)]',
    'ScheduleTDS2ii',
    '.ScheduleTDS3Dtls.TDS3Details',
    [T('PAN of the payer / tenant', '.PANofTenant', 2), T('Aadhaar of the payer / tenant', '.AadhaarofTenant', 2), ...tdsColumns('ScheduleTDS3Dtls.TDS3Details', 1)],
    'Total',
    '.ScheduleTDS3Dtls.TotalTDS3Details',
    'Enter the TDS claimed this year in D15.',
  ),
);

// ---- 8. Deduction schedules ---------------------------------------------------
const loans = (sch, title, interest, extra = []) =>
  inRow(
    `<p>${title}</p>` +
      list(`.${sch}.${sch}Dtls`, [
        E('Loan taken from', `${sch}.${sch}Dtls.LoanTknFrom`, '.LoanTknFrom', 2),
        T('Name of the bank / institution', '.BankOrInstnName', 3),
        T('Loan account number', '.LoanAccNoOfBankOrInstnRefNo', 3),
        T('Date of sanction of loan', '.DateofLoan', 2),
        A('Total amount of loan', '.TotalLoanAmt', 2),
        A('Loan outstanding as on 31.03.2026', '.LoanOutstndngAmt', 2),
        ...extra,
        A(`Interest u/s ${title.match(/80E+[AB]?/)[0]}`, `.${interest}`, extra.length ? 3 : 5),
      ]),
  ) + line('Total', amt(`.${sch}.Total${interest}`));
parts.push(
  part(
    'Schedule 80E, 80EE, 80EEA and 80EEB - Details of interest on loans',
    'LoanDeductions',
    [
      loans('Schedule80E', '80E - Interest on loan taken for higher education', 'Interest80E'),
      sub('80EE - Interest on loan taken for residential house property'),
      row(text('Value of the residential house property', 20)),
      loans('Schedule80EE', 'Loans of section 80EE', 'Interest80EE'),
      sub('80EEA - Interest on loan taken for certain house property'),
      line('Stamp duty value of the residential house property', amt('.Schedule80EEA.PropStmpDtyVal')),
      loans('Schedule80EEA', 'Loans of section 80EEA', 'Interest80EEA'),
      loans('Schedule80EEB', '80EEB - Interest on loan taken for purchase of an electric vehicle', 'Interest80EEB', [T('Vehicle registration number', '.VehicleRegNo', 2)]),
    ].join('\n'),
  ),
);

const disability = (sch, dependent) =>
  inRow(
    `<table class="TableA">${zero(20)}<tr><th>Sl. No.</th><th colspan="4">Nature of disability</th><th colspan="4">Type of disability</th><th colspan="3">Amount of deduction</th>` +
      (dependent ? '<th colspan="2">Type of dependant</th><th colspan="2">PAN / Aadhaar of the dependant</th>' : '') +
      `<th colspan="${dependent ? 2 : 4}">Acknowledgement No. of Form 10-IA</th><th colspan="${dependent ? 2 : 4}">UDID number</th></tr>` +
      `{{with .${sch}}}<tr><td>1</td><td colspan="4" class="TableDropDown">${en(`${sch}.NatureOfDisability`, '.NatureOfDisability')}</td>` +
      `<td colspan="4" class="TableDropDown">${en(`${sch}.TypeOfDisability`, '.TypeOfDisability')}</td><td colspan="3" class="integer">${amt('.DeductionAmount')}</td>` +
      (dependent
        ? `<td colspan="2" class="TableDropDown">${en(`${sch}.DependentType`, '.DependentType')}</td><td colspan="2" class="TableText">${num('.DependentPan')}<br>${num('.DependentAadhaar')}</td>`
        : '') +
      `<td colspan="${dependent ? 2 : 4}" class="TableText">${num('.Form10IAAckNum')}</td><td colspan="${dependent ? 2 : 4}" class="TableText">${num('.UDIDNum')}</td></tr>{{end}}</table>`,
  );
parts.push(part('Schedule 80U - Details of deduction in case of a person with disability', 'Schedule80U', disability('Schedule80U', false)));

parts.push(
  part(
    'Schedule 10(13A) - Details of house rent allowance',
    'ScheduleEA10_13A',
    within(
      '.ScheduleEA10_13A',
      [
        row(cell('Place of work', en('ScheduleEA10_13A.Placeofwork', '.Placeofwork'), 20)),
        items([
          ['(i)', 'Actual house rent allowance received', '.ActlHRARecv'],
          ['(ii)', 'Actual rent paid', '.ActlRentPaid'],
          ['(iii)', 'Salary as per section 17(1)', '.DtlsSalUsSec171'],
          ['(iv)', 'Basic salary', '.BasicSalary'],
          ['(v)', 'Dearness allowance', '.DearnessAllwnc'],
          ['(vi)', 'Actual rent paid less 10% of salary', '.ActlRentPaid10Per'],
          ['(vii)', '40% or 50% of salary (by place of work)', '.Sal40Or50Per'],
          ['(viii)', 'Eligible exemption u/s 10(13A) (least of i, vi and vii)', '.EligbleExmpAllwncUs13A'],
        ]),
      ].join('\n'),
    ),
  ),
);

parts.push(
  part(
    'Schedule 80C - Details of deduction u/s 80C',
    'Schedule80C',
    [inRow(list('.Schedule80C.Schedule80CDtls', [A('Amount', '.Amount', 9), T('Policy number or document identification number', '.IdentificationNo', 10)])), line('Total', amt('.Schedule80C.TotalAmt'))].join('\n'),
  ),
);

parts.push(
  part(
    'Schedule 80CCC - Details of payment in respect of pension fund',
    'Schedule80CCC',
    [
      inRow(
        list(`${U}.PensionContribution80CCC`, [
          T('Type of identifier', '.TypeofIdentifier', 5),
          T('PRAN / other identifier', '.NameofIdentifier', 7),
          A('Amount', '.Amount', 7),
        ]),
      ),
      line('Total', amt(`${U}.Section80CCC`)),
    ].join('\n'),
  ),
);

parts.push(
  part(
    'Schedule 80CCD(1) and 80CCD(1B) - Contribution to pension scheme of Central Government',
    'Schedule80CCD',
    [
      line('80CCD(1) - Contribution by the taxpayer', amt(`${U}.Section80CCDEmployeeOrSE`)),
      line('80CCD(1B) - Further contribution by the taxpayer', amt(`${U}.Section80CCD1B`)),
      when(`or ${printed(`${U}.Section80CCDEmployeeOrSE`)} ${printed(`${U}.Section80CCD1B`)}`, inRow(list(`${U}.PRANDtls`, [T('PRAN', '.PRANNum', 19)], { cls: 'TableA PRANDtls' }))),
    ].join('\n'),
  ),
);

const S80D = 'Schedule80D.Sec80DSelfFamSrCtznHealth';
const insurance = (rec) =>
  inRow(list(`.${rec}.Sch80DInsDtls`, [T('Name of the insurer', '.InsurerName', 7), T('Policy number', '.PolicyNo', 6), A('Health insurance premium', '.HealthInsAmt', 6)])) +
  line('Total', amt(`.${rec}.TotalPayments`));
parts.push(
  part(
    'Schedule 80D - Details of deduction u/s 80D',
    'Schedule80D',
    within(
      `.${S80D}`,
      [
        row(cell('1 Whether you or any of your family members (excluding parents) is a senior citizen? (for a HUF: any member)', en(`${S80D}.SeniorCitizenFlag`, '.SeniorCitizenFlag'), 20)),
        line('(a) Self and family', amt('.SelfAndFamily')),
        line('(i) Health insurance', amt('.HealthInsPremSlfFam')),
        insurance('Sec80DSelfFamHIDtls'),
        line('(ii) Preventive health check-up', amt('.PrevHlthChckUpSlfFam')),
        line('(b) Self and family including a senior citizen', amt('.SelfAndFamilySeniorCitizen')),
        line('(i) Health insurance', amt('.HlthInsPremSlfFamSrCtzn')),
        insurance('Sec80DSelfFamSrCtznHIDtls'),
        line('(ii) Preventive health check-up', amt('.PrevHlthChckUpSlfFamSrCtzn')),
        line('(iii) Medical expenditure', amt('.MedicalExpSlfFamSrCtzn')),
        row(cell('2 Whether any one of your parents is a senior citizen?', en(`${S80D}.ParentsSeniorCitizenFlag`, '.ParentsSeniorCitizenFlag'), 20)),
        line('(a) Parents', amt('.Parents')),
        line('(i) Health insurance', amt('.HlthInsPremParents')),
        insurance('Sec80DParentsHIDtls'),
        line('(ii) Preventive health check-up', amt('.PrevHlthChckUpParents')),
        line('(b) Parents including a senior citizen', amt('.ParentsSeniorCitizen')),
        line('(i) Health insurance', amt('.HlthInsPremParentsSrCtzn')),
        insurance('Sec80DParentsSrCtznHIDtls'),
        line('(ii) Preventive health check-up', amt('.PrevHlthChckUpParentsSrCtzn')),
        line('(iii) Medical expenditure', amt('.MedicalExpParentsSrCtzn')),
        line('3 Eligible amount of deduction', amt('.EligibleAmountOfDedn')),
      ].join('\n'),
    ),
  ),
);

parts.push(
  part('Schedule 80DD - Details of deduction for maintenance including medical treatment of a dependant with disability', 'Schedule80DD', disability('Schedule80DD', true)),
);

// 80G: the donee name of table D goes through the amount printer.
const donees = (rec, label, tot, nameOf, arn) =>
  sub(label) +
  inRow(
    list(`.Schedule80G.${rec}.DoneeWithPan`, [
      ['Name of donee', 2, nameOf('.DoneeWithPanName'), 'TableText'],
      ['Address', 2, `{{with .AddressDetail}}${num('.AddrDetail')}{{end}}`, 'TableText'],
      ['City / town / district', 2, `{{with .AddressDetail}}${num('.CityOrTownOrDistrict')}{{end}}`, 'TableText'],
      ['State', 2, `{{with .AddressDetail}}${en(`Schedule80G.${rec}.DoneeWithPan.AddressDetail.StateCode`, '.StateCode')}{{end}}`, 'TableDropDown'],
      ['PIN', 1, `{{with .AddressDetail}}${num('.PinCode')}{{end}}`, 'TableText'],
      T('PAN', '.DoneePAN', 1),
      ...(arn ? [T('ARN', '.ArnNbr', 1)] : []),
      A('In cash', '.DonationAmtCash', arn ? 1 : 2),
      A('Other mode', '.DonationAmtOtherMode', 1),
      T('Ref. No.', '.TransactionRefNum', 1),
      T('IFSC', '.IFSCCode', 1),
      A('Total donation', '.DonationAmt', 2),
      A('Eligible amount of donation', '.EligibleDonationAmt', 2),
    ], { cls: 'TableA WrapHeads' }),
  ) +
  row(
    money('Total in cash', amt(`.Schedule80G.${rec}.${tot[0]}Cash`), 5),
    money('Total in other mode', amt(`.Schedule80G.${rec}.${tot[0]}OtherMode`), 5),
    money('Total donation', amt(`.Schedule80G.${rec}.${tot[0]}`), 5),
    money('Total eligible amount', amt(`.Schedule80G.${rec}.${tot[1]}`), 5),
  );
parts.push(
  part(
    'Schedule 80G - Details of donations entitled for deduction u/s 80G',
    'Schedule80G',
    [
      donees('Don100Percent', 'A Donations entitled for 100% deduction without qualifying limit', ['TotDon100Percent', 'TotEligibleDon100Percent'], num, false),
      donees('Don50PercentNoApprReqd', 'B Donations entitled for 50% deduction without qualifying limit', ['TotDon50PercentNoApprReqd', 'TotEligibleDon50Percent'], num, false),
      donees('Don100PercentApprReqd', 'C Donations entitled for 100% deduction subject to qualifying limit', ['TotDon100PercentApprReqd', 'TotEligibleDon100PercentApprReqd'], num, false),
      donees('Don50PercentApprReqd', 'D Donations entitled for 50% deduction subject to qualifying limit', ['TotDon50PercentApprReqd', 'TotEligibleDon50PercentApprReqd'], amt, true),
      within(
        '.Schedule80G',
        row(
          money('E Total donations in cash (A + B + C + D)', amt('.TotalDonationsUs80GCash'), 5),
          money('Total donations in other mode', amt('.TotalDonationsUs80GOtherMode'), 5),
          money('Total donations', amt('.TotalDonationsUs80G'), 5),
          money('Total eligible donations', amt('.TotalEligibleDonationsUs80G'), 5),
        ),
      ),
    ].join('\n'),
  ),
);

parts.push(
  part(
    'Schedule 80GGC - Details of contributions made to political parties or electoral trusts',
    'Schedule80GGC',
    [
      inRow(
        list('.Schedule80GGC.Schedule80GGCDetails', [
          T('Date of contribution', '.DonationDate', 2),
          A('Contribution in cash', '.DonationAmtCash', 2),
          A('Contribution in other mode', '.DonationAmtOtherMode', 2),
          A('Total contribution', '.DonationAmt', 2),
          A('Eligible amount of contribution', '.EligibleDonationAmt', 2),
          T('Name of the political party / electoral trust', '.PoliticalPartyName', 3),
          T('PAN of the political party / electoral trust', '.PoliticalPartyPAN', 2),
          T('Transaction reference number', '.TransactionRefNum', 2),
          T('IFSC code of the bank', '.IFSCCode', 2),
        ], { cls: 'TableA WrapHeads' }),
      ),
      within(
        '.Schedule80GGC',
        row(
          money('Total in cash', amt('.TotalDonationAmtCash80GGC'), 5),
          money('Total in other mode', amt('.TotalDonationAmtOtherMode80GGC'), 5),
          money('Total contributions', amt('.TotalDonationsUs80GGC'), 5),
          money('Total eligible contributions', amt('.TotalEligibleDonationAmt80GGC'), 5),
        ),
      ),
    ].join('\n'),
  ),
);

// ---- 9. Verification ------------------------------------------------------------
parts.push(
  part(
    'VERIFICATION',
    'Verification',
    [
      row(
        text(
          `I, <b>${bare('.Verification.Declaration.AssesseeVerName')}</b> son/ daughter of <b>${bare('.Verification.Declaration.FatherName')}</b> solemnly declare that to the best of my knowledge and belief, the information given in the return is correct and complete, is in accordance with the provisions of the Income-tax Act, 1961, and that the amount of total income and the other particulars shown in it are truly stated and relate to the previous year relevant to the assessment year 2026-27. I further declare that I am making this return in my capacity as <b>${en('Verification.Capacity', '.Verification.Capacity')}</b> and I am also competent to make this return and verify it. I am holding permanent account number <b>${bare('.Verification.Declaration.AssesseeVerPAN')}</b> (if allotted).`,
          20,
        ),
      ),
      row(cell('Place:', bare('.Verification.Place'), 10), cell('Date:', '{{printDateOfFiling .CreationInfo.JSONCreationDate}}', 10)),
      sub('If the return has been prepared by a Tax Return Preparer (TRP), give the details below'),
      within(
        '.TaxReturnPreparer',
        row(
          cell('Identification No. of TRP', bare('.IdentificationNoOfTRP'), 5),
          cell('Name of TRP', bare('.NameOfTRP'), 5),
          cell('Counter signature of TRP', '', 5),
          money('Amount to be paid to TRP', amt('.ReImbFrmGov'), 5),
        ),
      ),
    ].join('\n'),
  ),
);

const html = page(parts);
writeFileSync(out, html);
console.log(`wrote ${out} (${(html.match(/\{\{/g) || []).length} actions)`);
