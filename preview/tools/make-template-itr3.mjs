#!/usr/bin/env node
// Writes preview/templates/template_ITR3.html from the layout table in
// itr3-layout.mjs and the hand-laid sections below (the header, Part A
// General, the salary, house-property, capital-gains, 112A/115AD and ESOP
// schedules, bank accounts, tax payments and the verification), whose
// conditions depend on the return's own values.
// Edit the layout and run `node preview/tools/make-template-itr3.mjs`.
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { amt, num, bare, en, yesNo, zero, cell, text, row, line, heading, table, page } from './template-kit.mjs';
import { sections } from './itr3-layout.mjs';
import { gridSection, gridNumbers, closingRows } from './itr3-grid-template.mjs';
import { NRI_OR_115H } from './itr3-layout-cg.mjs';
import { printedLabel, unusedPrintWords } from './itr3-screen-labels.mjs';

const out = join(dirname(fileURLToPath(import.meta.url)), '..', 'templates', 'template_ITR3.html');

// ---- value printers of this form -------------------------------------------
const dec = (p) => `{{printDecimal ${p}}}`;
const per4 = (p) => `{{printf "%.4f" ${p}}}`;
// A column total that prints nothing when it is zero.
const amtOrBlank = (p) => `{{if ne (printAmount ${p}) "0"}}{{printAmount ${p}}}{{end}}`;
const per4OrBlank = (p) => `{{if ne (printAmount ${p}) "0"}}{{printf "%.4f" ${p}}}{{end}}`;
const tick = (p, code, label) => `<input type="checkbox" {{comp ${p} "${code}"}}> ${label}`;
// The stored code, a dash and the table's description (tables of bare names).
const codeDash = (table, p) => `{{if ne ${p} ""}}{{${p}}}-{{getEnum "${table}" ${p}}}{{end}}`;

const printers = {
  a: (p) => amt(p),
  n: (p) => num(p),
  d: (p) => dec(p),
  t: (p) => bare(p),
  e: (p, t) => en(t, p),
  yn: (p) => yesNo(p),
  f4: (p) => per4(p),
  // A code printed before its description ("09029 Commission Agents"), where the code itself is asked for.
  ce: (p, t) => `{{if ne ${p} ""}}{{${p}}} {{getEnum "${t}" ${p}}}{{end}}`,
};
const value = (item) => printers[item[0]](item[2], item[3]);
const cls = { a: 'integer', n: 'TableNumber', d: 'number', t: 'TableText', e: 'TableDropDown', ce: 'TableDropDown', yn: 'CheckBoxInput', f4: 'number' };

// ---- lists -------------------------------------------------------------------
let lists = 0;
// Rows of a list: a heading row of labels, then one row per element numbered
// by incr (or by position when byPosition). Lists with many columns print each
// element as a block of labelled cells instead.
function listTable(path, given, { nested = [], byPosition = false, filter = '', label = '' } = {}) {
  const cols = given.map((c) => [c[0], printedLabel(c[1], `${path}${c[2]}`), ...c.slice(2)]);
  const v = `$l${++lists}`;
  const open = byPosition ? `{{range $i, $e := ${path}}}${filter ? `{{if ${filter}}}` : ''}` : `{{${v} := 0}}{{range ${path}}}${filter ? `{{if ${filter}}}` : ''}{{${v} = incr ${v}}}`;
  const serial = byPosition ? '{{incr $i}}' : `{{${v}}}`;
  const close = `${filter ? '{{end}}' : ''}{{end}}`;
  const inner = nested.map((n) => `<tr><td colspan="20">${nestedList(n)}</td></tr>`).join('');
  if (cols.length <= 6) {
    const span = Math.max(2, Math.floor(19 / Math.max(cols.length, 1)));
    const total = 1 + span * cols.length;
    const head = `<tr><th>Sl. No.</th>${cols.map((c) => `<th colspan="${span}">${c[1]}</th>`).join('')}</tr>`;
    const body = cols.map((c) => `<td colspan="${span}" class="${cls[c[0]]}">${value(c)}</td>`).join('');
    const nestedRows = nested.map((n) => `<tr><td colspan="${total}">${nestedList(n)}</td></tr>`).join('');
    return `<table class="TableA">${zero(total)}${label ? `<tr><th colspan="${total}">${label}</th></tr>` : ''}${head}${open}<tr><td>${serial}</td>${body}</tr>${nestedRows}${close}</table>`;
  }
  const cells = [];
  for (let i = 0; i < cols.length; i += 4)
    cells.push(row(...cols.slice(i, i + 4).map((c) => cell(c[1], value(c), 5, cls[c[0]]))));
  return (
    `<table class="TableA">${zero(20)}${label ? `<tr><th colspan="20">${label}</th></tr>` : ''}` +
    `${open}<tr><th colspan="20">Sl. No. ${serial}</th></tr>${cells.join('')}${inner}${close}</table>`
  );
}
const nestedList = ([, label, path, cols, nested]) => `<p>${label}</p>${listTable(path, cols, { nested })}`;

// ---- items of the layout table ----------------------------------------------
// Lists that print only under a condition (the non-resident rows of Schedule CG).
const conditions = {
  '.ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls': NRI_OR_115H,
  '.ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls': NRI_OR_115H,
  '.ScheduleCGFor23.LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls': '(eq $fs.ResidentialStatus "NRI")',
};
// Paths laid out by hand inside a section of the layout table.
const handLaid = new Set([
  '.PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails',
  '.PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails',
]);

function items(list, slots = {}) {
  const rows = [];
  let pending = [];
  const flush = () => {
    for (let i = 0; i < pending.length; i += 2)
      rows.push(row(...pending.slice(i, i + 2).map((c) => cell(printedLabel(c[1], c[2]), value(c), 10, cls[c[0]]))));
    pending = [];
  };
  for (const it of list) {
    if (it[0] === 'list' && handLaid.has(it[2])) continue;
    if (it[0] === 'if') {
      flush();
      rows.push(`{{if ${it[1]}}}${items(it[2], slots)}{{end}}`);
    } else if (it[0] === 'slot') {
      flush();
      rows.push(slots[it[1]] ?? '');
    } else if (it[0] === 'h') {
      flush();
      rows.push(row(text(`<b>${it[1]}</b>`, 20, 'alignmentBorder')));
    } else if (it[0] === 'a') {
      flush();
      rows.push(line(printedLabel(it[1], it[2]), amt(it[2])));
    } else if (it[0] === 'list') {
      flush();
      const body = `<tr><td colspan="20"><p>${printedLabel(it[1], it[2])}</p>${listTable(it[2], it[3], { nested: it[4] })}</td></tr>`;
      rows.push(conditions[it[2]] ? `{{if ${conditions[it[2]]}}}${body}{{end}}` : body);
    } else {
      pending.push(it);
    }
  }
  flush();
  return rows.join('\n');
}

const section = (title, klass, body, { block = false } = {}) =>
  `<div class="${klass}Block">${heading(title, klass)}${table(body, 20, block ? 'BlockTable' : '')}</div>`;
const fromLayout = (n, extra = '', slots = {}) => {
  const s = sections.find((x) => x.n === n);
  return section(s.title, s.cls, items(s.items, slots) + extra, { block: s.items.length > 60 });
};
const subhead = (label) => row(text(`<b>${label}</b>`, 20, 'alignmentBorder'));
const pairs = (...cells) => row(...cells.map(([l, v, c = 'TableText']) => cell(l, v, Math.floor(20 / cells.length), c)));
const inTable = (inner) => `<tr><td colspan="20">${inner}</td></tr>`;

// ---- the page -----------------------------------------------------------------
const parts = [];
// Regime and residence, read by several schedules.
parts.push('{{$fs := .PartA_GEN1.FilingStatus}}{{$status := .PartA_GEN1.PersonalInfo.Status}}');
// New regime: opted out of the old regime, or Form 10-IEA withdrawn or not filed for this year.
parts.push(
  '{{$newRegime := or (eq $fs.OptOldRegimeCurrAY "N") (eq $fs.F10IEACurrAYOldRegime "N") (eq $fs.F10IEAEarlierAYNewRegime "Y") (eq $fs.F10IEACurrAYNewRegime "Y")}}',
);

// 1. Header
parts.push(
  `<div class="FormHeader">${table(
    row(
      `<td colspan="4"><p class="FormDetails">FORM</p><p class="FormDetails">ITR3</p></td>`,
      `<td colspan="12"><p class="FormDetails">INDIAN INCOME TAX RETURN</p><p class="FormDetails">[For individuals and HUFs having income from profits and gains of business or profession]</p><p class="FormDetails">(Please see rule 12 of the Income-tax Rules, 1962) (Please refer instructions)</p></td>`,
      `<td colspan="4"><p class="FormDetails">Assessment Year</p><p class="FormDetails">{{.Form_ITR3.AssessmentYear}}-27</p></td>`,
    ),
  )}</div>`,
);

// 2. Part A - General
const P = 'PartA_GEN1.PersonalInfo';
const F = 'PartA_GEN1.FilingStatus';
const address = (rec, tbl) => [
  pairs(['Flat/Door/Block No.', bare(`${rec}.ResidenceNo`)], ['Name of Premises/Building/Village', bare(`${rec}.ResidenceName`)]),
  pairs(['Road/Street/Post Office', bare(`${rec}.RoadOrStreet`)], ['Area/locality', bare(`${rec}.LocalityOrArea`)]),
  pairs(
    ['Town/City/District', bare(`${rec}.CityOrTownOrDistrict`)],
    ['State', en(`${tbl}.StateCode`, `${rec}.StateCode`), 'TableDropDown'],
    ['Country/Region', en(`${tbl}.CountryCode`, `${rec}.CountryCode`), 'TableDropDown'],
    ['PIN Code / ZIP Code', `${num(`${rec}.PinCode`)}${bare(`${rec}.ZipCode`)}`, 'TableNumber'],
  ),
];
const yn = (label, p) => row(cell(label, yesNo(p), 20, 'CheckBoxInput'));
const ifYes = (p, body) => `{{if eq ${p} "Y"}}${body}{{end}}`;
const returnFiled = ['11', '12', '17', '19', '20', '21'].map((c) => `(eq (printAmount .ReturnFileSec) "${c}")`).join(' ');
parts.push(
  section(
    'PART A - GENERAL',
    'PartAGen',
    [
      subhead('PERSONAL INFORMATION'),
      `{{with .${P}}}`,
      pairs(['A1. First Name', bare('.AssesseeName.FirstName')], ['A2. Middle Name', bare('.AssesseeName.MiddleName')], ['A3. Last Name', bare('.AssesseeName.SurNameOrOrgName')]),
      pairs(['A4. PAN', bare('.PAN')], ['A8. Date of Birth/Formation (DD/MM/YYYY)', num('.DOB'), 'TableNumber'], ['A14. Status', en(`${P}.Status`, '.Status'), 'TableDropDown']),
      pairs(['A15. Date of Commencement of Business (DD/MM/YYYY)', num('.DateofBusCommencement'), 'TableNumber'], ['A16. Aadhaar Number', '{{printMaskedAadharNo .AadhaarCardNo}}']),
      subhead('Address'),
      ...address('.Address', `${P}.Address`),
      pairs(
        ['Residential/Office Phone Number with STD/ISD code', `${num('.Address.Phone.STDcode')} ${bare('.Address.Phone.PhoneNo')}`, 'TableNumber'],
        ['Mobile No. 1', `+${num('.Address.CountryCodeMobile')} ${num('.Address.MobileNo')}`, 'TableNumber'],
        [
          'Mobile No. 2',
          `{{if and (ne (printNumber .Address.CountryCodeMobileNoSec) "") (ne (printNumber .Address.MobileNoSec) "")}}+${num('.Address.CountryCodeMobileNoSec')} ${num('.Address.MobileNoSec')}{{end}}`,
          'TableNumber',
        ],
      ),
      pairs(['Email Address-1 (self)', bare('.Address.EmailAddress')], ['Email Address-2', bare('.Address.EmailAddressSec')]),
      yn('Do you have a secondary address?', '.SecondaryAdd'),
      ifYes('.SecondaryAdd', [subhead('Secondary Address'), ...address('.AlternateAddress', `${P}.AlternateAddress`)].join('')),
      '{{end}}',
      subhead('FILING STATUS'),
      `{{with .${F}}}`,
      row(
        cell(
          'A19. Filed u/s',
          `<input type="checkbox" {{if or ${returnFiled}}}checked{{end}}> Filed u/s &nbsp; <input type="checkbox" {{if not (or ${returnFiled})}}checked{{end}}> Filed in response to notice u/s &nbsp; ${en(`${F}.ReturnFileSec`, '.ReturnFileSec')}`,
          14,
          'CheckBoxInput',
        ),
        cell('Due date for filing of return', en(`${F}.ItrFilingDueDate`, '.ItrFilingDueDate'), 6, 'TableDropDown'),
      ),
      yn('Do you wish to opt out of the new tax Regime u/s 115BAC(6)? (default is "No")', '.OptOldRegimeCurrAY'),
      yn('Have you ever opted out of the new tax regime in any of the earlier years (Form 10-IEA)?', '.Form10IEAEarlierAYOldRegime'),
      ifYes('.Form10IEAEarlierAYOldRegime', pairs(['Assessment Year in which the option was exercised', en(`${F}.Form10IEAAssYear`, '.Form10IEAAssYear'), 'TableDropDown'], ['Acknowledgement number', num('.Form10IEAEarlierAYAckOldRegime'), 'TableNumber'])),
      yn('Have you opted in to the new tax regime in an earlier year after opting out?', '.F10IEAEarlierAYNewRegime'),
      ifYes('.F10IEAEarlierAYNewRegime', pairs(['Assessment Year', en(`${F}.AssYrF10IEANewTaxReg`, '.AssYrF10IEANewTaxReg'), 'TableDropDown'], ['Acknowledgement number', num('.Form10IEAEarlierAYAckNewRegime'), 'TableNumber'])),
      yn('Do you wish to opt out of the new tax regime this year (Form 10-IEA filed for this year)?', '.F10IEACurrAYOldRegime'),
      ifYes('.F10IEACurrAYOldRegime', pairs(['Date of filing of Form 10-IEA for AY 2026-27', num('.F10IEADateCurrAYOldTax'), 'TableNumber'], ['Acknowledgement number', num('.F10IEAAckNoCurrAYOldTax'), 'TableNumber'])),
      yn('Do you wish to continue to opt out of the new tax regime this year?', '.F10IEACurrAYNewRegime'),
      ifYes('.F10IEACurrAYNewRegime', pairs(['Date of filing of Form 10-IEA for AY 2026-27', num('.F10IEADateCurrAYNewTax'), 'TableNumber'], ['Acknowledgement number', num('.F10IEAAckNoCurrAYNewTax'), 'TableNumber'])),
      yn('Do you have income under the head business or profession?', '.IncFrmBusOrProf'),
      ifYes('.IncFrmBusOrProf', pairs(['Date of Commencement of Business', num(`$.${P}.DateofBusCommencement`), 'TableNumber'])),
      pairs(['If revised/defective/modified, then enter Receipt No.', bare('.ReceiptNo')], ['Date of filing of original return (DD/MM/YYYY)', num('.OrigRetFiledDate'), 'TableNumber']),
      pairs(['If filed in response to a notice, enter Unique Number/Document Identification Number', bare('.NoticeNo')], ['Date of such notice or order (DD/MM/YYYY)', num('.NoticeDate'), 'TableNumber']),
      yn('Are you filing return of income under the seventh proviso to section 139(1) but otherwise not required to furnish return of income?', '.SeventhProvisio139'),
      ifYes(
        '.SeventhProvisio139',
        [
          row(cell('(i) Deposit of an amount or aggregate of amounts exceeding Rs. 1 crore in one or more current accounts', yesNo('.DepAmtAggAmtExcd1CrPrYrFlg'), 14, 'CheckBoxInput'), cell('Amount', amt('.AmtSeventhProvisio139i'), 6, 'integer')),
          row(cell('(ii) Expenditure exceeding Rs. 2 lakh on travel to a foreign country', yesNo('.IncrExpAggAmt2LkTrvFrgnCntryFlg'), 14, 'CheckBoxInput'), cell('Amount', amt('.AmtSeventhProvisio139ii'), 6, 'integer')),
          row(cell('(iii) Expenditure exceeding Rs. 1 lakh on payment of electricity', yesNo('.IncrExpAggAmt1LkElctrctyPrYrFlg'), 14, 'CheckBoxInput'), cell('Amount', amt('.AmtSeventhProvisio139iii'), 6, 'integer')),
          yn('(iv) Are you required to file a return as per other conditions prescribed under clause (iv) of the seventh proviso to section 139(1)?', '.Clauseiv7provisio139i'),
          ifYes('.Clauseiv7provisio139i', inTable(listTable('.Clauseiv7provisio139iDtls', [['e', 'Nature of condition', '.Clauseiv7provisio139iNature', `${F}.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature`], ['a', 'Amount', '.Clauseiv7provisio139iAmount']]))),
        ].join(''),
      ),
      row(cell(`A22. Residential Status in India {{if eq $status "I"}}(For Individuals){{else}}(for HUF){{end}}`, en(`${F}.ResidentialStatus`, '.ResidentialStatus'), 20, 'TableDropDown')),
      pairs(['Conditions of residence', en(`${F}.ConditionsResStatus`, '.ConditionsResStatus'), 'TableDropDown']),
      `{{if eq .ResidentialStatus "NRI"}}`,
      pairs(['Total period of stay in India during the previous year (in days)', num('.TotalPrStayIndiaPrevYr'), 'TableNumber'], ['Total period of stay in India during the 4 preceding years (in days)', num('.TotalPrStayIndia4PrecYr'), 'TableNumber']),
      '{{end}}',
      inTable(listTable('.JurisdictionResPrevYr.JurisdictionResPrevYrDtls', [['e', 'Jurisdiction(s) of residence during the previous year', '.JurisdictionResidence', `${F}.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence`], ['t', 'Taxpayer Identification Number(s)', '.TIN']])),
      yn('Do you want to claim the benefit under section 115H? (applicable in case of resident)', '.BenefitUs115HFlg'),
      pairs(['Do you have a permanent establishment (PE) in India?', en(`${F}.NriPEinIndia`, '.NriPEinIndia'), 'TableDropDown'], ['Do you have a significant economic presence (SEP) in India?', en(`${F}.NriSEPinIndia`, '.NriSEPinIndia'), 'TableDropDown']),
      ifYes('.NriSEPinIndia', pairs(['a. Aggregate of payments arising from the transaction or transactions during the previous year as referred in Explanation 2A(a) to section 9(1)(i)', amt('.AggrPaymentTransac'), 'integer'], ['b. Number of users in India as referred in Explanation 2A(b) to section 9(1)(i)', num('.NumberOfUsers'), 'TableNumber'])),
      pairs(['Whether you are an FII / FPI?', en(`${F}.FiiFpiFlag`, '.FiiFpiFlag'), 'TableDropDown'], ['SEBI Registration Number', bare('.SebiRegnNo')]),
      pairs(['Legal Entity Identifier (LEI) number', bare('.LEIDtls.LEINumber')], ['Valid upto date', num('.LEIDtls.ValidUptoDate'), 'TableNumber']),
      yn('Whether this return is being filed by a representative assessee?', '.AsseseeRepFlg'),
      ifYes('.AsseseeRepFlg', `{{with .AssesseeRep}}${pairs(['Name of the representative', bare('.RepName')], ['Capacity of the representative', bare('.RepCapacity')], ['PAN of the representative', bare('.RepPAN')], ['Aadhaar of the representative', bare('.RepAadhaar')])}${pairs(['Address of the representative', bare('.RepResidentialAddress')])}${pairs(['Mobile No. of the representative', `+${num('.CountryCodeRepMobileNo')} ${num('.RepMobileNo')}`, 'TableNumber'], ['Email address of the representative', bare('.RepEmailID')])}{{end}}`),
      yn('Whether you were Director in a company at any time during the previous year?', '.CompDirectorPrvYrFlg'),
      ifYes(
        '.CompDirectorPrvYrFlg',
        inTable(
          listTable('.CompDirectorPrvYr.CompDirectorPrvYrDtls', [
            ['t', 'Name of the company', '.NameOfCompany'],
            ['e', 'Type of company', '.CompanyType', `${F}.CompDirectorPrvYr.CompDirectorPrvYrDtls.CompanyType`],
            ['t', 'PAN', '.PAN'],
            ['e', 'Whether its shares are listed or unlisted', '.SharesTypes', `${F}.CompDirectorPrvYr.CompDirectorPrvYrDtls.SharesTypes`],
            ['e', 'Director Identification Number (DIN)', '.DIN', `${F}.CompDirectorPrvYr.CompDirectorPrvYrDtls.DIN`],
          ]),
        ),
      ),
      yn('Whether you are a partner in a firm?', '.PartnerInFirmFlg'),
      ifYes('.PartnerInFirmFlg', inTable(listTable('.PartnerInFirm.PartnerInFirmDtls', [['t', 'Name of the firm', '.NameOfFirm'], ['t', 'PAN', '.PAN']]))),
      yn('Whether you have held unlisted equity shares at any time during the previous year?', '.HeldUnlistedEqShrPrYrFlg'),
      ifYes('.HeldUnlistedEqShrPrYrFlg', inTable(listTable('.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls', [['t', 'Name of company', '.NameOfCompany'], ['e', 'Type of company', '.CompanyType', `${F}.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.CompanyType`], ['t', 'PAN', '.PAN']]))),
      yn('In the case of non-resident, is there a permanent establishment (PE) in India / Portuguese Civil Code (section 5A) applicable?', '.PortugeseCC5A'),
      yn('Whether you have any foreign exchange transactions?', '.ForeignExchangeFlag'),
      '{{end}}',
      subhead('A20. AUDIT INFORMATION'),
      '{{with .PartA_GEN2.AuditInfo}}',
      yn('(a) Are you liable to maintain accounts as per section 44AA?', '.LiableSec44AAflg'),
      yn('(b) Are you liable for audit under section 44AB?', '.LiableSec44ABflg'),
      row(
        cell(
          'If Yes is selected at (b), mention by virtue of which of the following conditions;',
          `${en('PartA_GEN2.AuditInfo.Cndnfor44AB', '.Cndnfor44AB')}{{if eq .Cndnfor44AB "bii"}}<br>${tick('.BiiDetails.B44AD', 'Y', '44AD')} &nbsp; ${tick('.BiiDetails.B44ADA', 'Y', '44ADA')} &nbsp; ${tick('.BiiDetails.B44AE', 'Y', '44AE')} &nbsp; ${tick('.BiiDetails.B44BB', 'Y', '44BB')}{{end}}`,
          20,
          'TableDropDown',
        ),
      ),
      pairs(
        ['Total sales/turnover/gross receipts of business', en('PartA_GEN2.AuditInfo.TotalSalesExcOneCr', '.TotalSalesExcOneCr'), 'TableDropDown'],
        ['Aggregate of all amounts received in cash', en('PartA_GEN2.AuditInfo.AgrOFAllAmtsRcvd', '.AgrOFAllAmtsRcvd'), 'TableDropDown'],
        ['Aggregate of all payments made in cash', en('PartA_GEN2.AuditInfo.AgrOFAllPayMade', '.AgrOFAllPayMade'), 'TableDropDown'],
      ),
      yn('(c) If (b) is Yes, whether the accounts have been audited by an accountant?', '.AuditAccountantFlg'),
      ifYes(
        '.AuditAccountantFlg',
        [
          pairs(['(1) Date of furnishing of the audit report (DD/MM/YYYY)', num('.AuditReportFurnishDate'), 'TableNumber'], ['(2) Acknowledgement number of the audit report', num('.AckNum44AB'), 'TableNumber']),
          pairs(['(3) Name of the auditor (proprietorship/ firm)', bare('.AudFrmName')], ['(4) Permanent Account Number (PAN) of the proprietorship/ firm', bare('.AudFrmPAN')], ['Aadhaar number of the auditor (proprietorship)', bare('.AudFrmAadhaar')]),
        ].join(''),
      ),
      yn('(di) Are you liable for audit u/s 92E?', '.LiableSec92Eflg'),
      yn('(dii) If (di) is Yes, whether the accounts have been audited u/s 92E?', '.AccountAuditFlag'),
      ifYes('.AccountAuditFlag', `{{with .AuditDetails92E}}${pairs(['Date of audit report', num('.DateOfAudit'), 'TableNumber'], ['Acknowledgement number', num('.AckNum92E'), 'TableNumber'])}{{end}}`),
      inTable(
        `<p>(diii) If liable to furnish other audit report under the Income-tax Act, mention the date of furnishing the audit report</p>` +
          listTable('.AuditDetails', [
            ['e', 'Section', '.AuditedSection', 'PartA_GEN2.AuditInfo.AuditDetails.AuditedSection'],
            ['yn', 'Whether have you furnished such other audit report?', '.AuditFlag'],
            ['n', 'Date', '.DateOfAudit'],
            ['n', 'Acknowledgement number', '.AckNumOth'],
          ]),
      ),
      inTable(
        `<p>(e) If liable to audit under any Act other than the Income-tax Act, mention the Act, section and date of furnishing the audit report</p>` +
          listTable('.AuditReportDetails', [
            ['t', 'Act', `.AuditReportAct`],
            ['t', 'Section', '.AuditedSection'],
            ['yn', 'Have you got audited under the selected Act other than the Income-tax Act?', '.OtherITActFlag'],
            ['n', 'Date of furnishing the audit report', '.DateOfAudit'],
          ]).replace(
            '{{.AuditReportAct}}',
            `{{getEnum "PartA_GEN2.AuditInfo.AuditReportDetails.AuditReportAct" .AuditReportAct}}{{if eq .AuditReportAct "19"}} - {{.AuditReportActOthers}}{{end}}`,
          ),
      ),
      '{{end}}',
      subhead('NATURE OF BUSINESS OR PROFESSION, IF MORE THAN ONE BUSINESS OR PROFESSION INDICATE THE THREE MAIN ACTIVITIES/ PRODUCTS'),
      inTable(
        listTable('.PartA_GEN2.NatOfBus.NatureOfBusiness', [
          ['ce', 'Code', '.Code', 'PartA_GEN2.NatOfBus.NatureOfBusiness.Code'],
          ['t', 'Trade name of the proprietorship, if any', '.TradeName1'],
          ['t', 'Description', '.Description'],
        ]),
      ),
    ].join('\n'),
    { block: true },
  ),
);

// 3 to 8: the accounts.
for (const n of [3, 4, 5, 6, 7, 8]) parts.push(fromLayout(n));

// 9. Schedule S
const SD = 'ScheduleS.Salaries.Salarys';
parts.push(
  section(
    'Schedule S  Details of Income from Salary',
    'ScheduleS',
    [
      inTable(
        `{{$e := 0}}{{range .ScheduleS.Salaries}}{{$e = incr $e}}<table class="TableA">${zero(20)}<tr><th colspan="20">Employer {{$e}}</th></tr>` +
          pairs(['Name of Employer', bare('.NameOfEmployer')], ['Nature of employment', en('ScheduleS.Salaries.NatureOfEmployment', '.NatureOfEmployment'), 'TableDropDown'], ['TAN of Employer (mandatory if tax is deducted)', bare('.TANofEmployer')]) +
          `{{with .AddressDetail}}${pairs(['Address of employer', bare('.AddrDetail')], ['Town/City', bare('.CityOrTownOrDistrict')], ['State', en('ScheduleS.Salaries.AddressDetail.StateCode', '.StateCode'), 'TableDropDown'], ['PIN code/ZIP code', `${num('.PinCode')}${bare('.ZipCode')}`, 'TableNumber'])}{{end}}` +
          `{{with .Salarys}}` +
          line('1 Gross Salary (1a + 1b + 1c + 1d + 1e + 1f)', amt('.GrossSalary')) +
          line('a. Salary as per section 17(1)', amt('.Salary')) +
          inTable(listTable('.NatureOfSalary.OthersIncDtls', [['e', 'Nature of salary', '.NatureDesc', `${SD}.NatureOfSalary.OthersIncDtls.NatureDesc`], ['t', 'Description (other nature)', '.OthNatOfInc'], ['a', 'Amount', '.OthAmount']])) +
          line('b. Value of perquisites as per section 17(2)', amt('.ValueOfPerquisites')) +
          inTable(listTable('.NatureOfPerquisites.OthersIncDtls', [['e', 'Nature of perquisites', '.NatureDesc', `${SD}.NatureOfPerquisites.OthersIncDtls.NatureDesc`], ['t', 'Description (other nature)', '.OthNatOfInc'], ['a', 'Amount', '.OthAmount']])) +
          line('c. Profit in lieu of salary as per section 17(3)', amt('.ProfitsinLieuOfSalary')) +
          inTable(listTable('.NatureOfProfitInLieuOfSalary.OthersIncDtls', [['e', 'Nature of profit in lieu of salary', '.NatureDesc', `${SD}.NatureOfProfitInLieuOfSalary.OthersIncDtls.NatureDesc`], ['t', 'Description (other nature)', '.OthNatOfInc'], ['a', 'Amount', '.OthAmount']])) +
          line('d. Income from retirement benefit account maintained in a notified country u/s 89A', amt('.IncomeNotified89A')) +
          inTable(listTable('.IncomeNotified89AType', [['e', 'Notified country', '.NOT89ACountrycode', `${SD}.IncomeNotified89AType.NOT89ACountrycode`], ['a', 'Amount', '.NOT89AAmount']])) +
          line('e. Income from retirement benefit account maintained in a country other than a notified country', amt('.IncomeNotifiedOther89A')) +
          line('f. Income taxable during the previous year on which relief u/s 89A was claimed in any earlier previous year', amt('.IncomeNotifiedPrYr89A')) +
          `{{end}}` +
          `</table>{{end}}`,
      ),
      line('2 Total Gross Salary (from all employers)', amt('.ScheduleS.TotalGrossSalary')),
      line('3 Less : Income claimed for relief from taxation u/s 89A', amt('.ScheduleS.Increliefus89A')),
      line('4 Less allowances to the extent exempt u/s 10 (note: allowances under 10(5) and 10(13A) are not available under the new tax regime)', amt('.ScheduleS.AllwncExtentExemptUs10')),
      inTable(
        listTable(
          '.ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls',
          [
            ['e', 'Nature of exempt allowance', '.SalNatureDesc', 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc'],
            ['t', 'Description (if any other)', '.SalOthNatOfInc'],
            ['a', 'Amount', '.SalOthAmount'],
          ],
          { filter: 'not (and $newRegime (or (eq .SalNatureDesc "10(5)") (eq .SalNatureDesc "10(13A)")))' },
        ),
      ),
      line('5 Net Salary (2 - 3 - 4)', amt('.ScheduleS.NetSalary')),
      line('6 Deduction u/s 16 (6a + 6b + 6c)', amt('.ScheduleS.DeductionUS16')),
      line('a. Standard deduction u/s 16(ia)', amt('.ScheduleS.DeductionUnderSection16ia')),
      line('b. Entertainment allowance u/s 16(ii)', amt('.ScheduleS.EntertainmntalwncUs16ii')),
      line('c. Professional tax u/s 16(iii)', amt('.ScheduleS.ProfessionalTaxUs16iii')),
      line('7 Income chargeable under the Head "Salaries" (5 - 6)', amt('.ScheduleS.TotIncUnderHeadSalaries')),
      // House rent allowance: only when one is claimed outside the new regime.
      '{{$hra := false}}{{range .ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls}}{{if eq .SalNatureDesc "10(13A)"}}{{$hra = true}}{{end}}{{end}}',
      `{{if and $hra (not $newRegime)}}` +
        `{{with .ScheduleS.Section10_13A}}` +
        subhead('Schedule 10(13A) Details of house rent allowance') +
        pairs(['Place of work', en('ScheduleS.Section10_13A.Placeofwork', '.Placeofwork'), 'TableDropDown']) +
        line('Actual HRA received', amt('.ActlHRARecv')) +
        line('Actual rent paid', amt('.ActlRentPaid')) +
        line('Actual rent paid in excess of 10% of salary', amt('.ActlRentPaid10Per')) +
        line('Salary as per section 17(1)', amt('.DtlsSalUsSec171')) +
        line('40% or 50% of salary', amt('.Sal40Or50Per')) +
        line('Eligible exemption u/s 10(13A)', amt('.EligbleExmpAllwncUs13A')) +
        `{{end}}` +
        `<tr><td colspan="20"><div style="page-break-after: always"></div></td></tr>{{end}}`,
    ].join('\n'),
  ),
);

// 10. Schedule HP
const PD = 'ScheduleHP.PropertyDetails';
parts.push(
  section(
    'Schedule HP  Details of Income from House Property',
    'ScheduleHP',
    [
      inTable(
        `{{$h := 0}}{{range .ScheduleHP.PropertyDetails}}{{$h = incr $h}}<table class="TableA">${zero(20)}<tr><th colspan="20">Property {{$h}}</th></tr>` +
          `{{with .AddressDetailWithZipCode}}` +
          pairs(['Address of property', bare('.AddrDetail')], ['Town/City', bare('.CityOrTownOrDistrict')]) +
          pairs(['State', codeDash(`${PD}.AddressDetailWithZipCode.StateCode`, '.StateCode'), 'TableDropDown'], ['Country/Region', codeDash(`${PD}.AddressDetailWithZipCode.CountryCode`, '.CountryCode'), 'TableDropDown'], ['PIN Code / ZIP Code', `${num('.PinCode')}${bare('.ZipCode')}`, 'TableNumber']) +
          `{{end}}` +
          pairs(
            ['Owner of the property', `${en(`${PD}.PropertyOwner`, '.PropertyOwner')}{{if eq .PropertyOwner "OT"}} - {{.PropertyOwnerOther}}{{end}}`, 'TableDropDown'],
            ['Is the property co-owned?', en(`${PD}.PropCoOwnedFlg`, '.PropCoOwnedFlg'), 'TableDropDown'],
            ["Assessee's percentage of share in the property", dec('.AsseseeShareProperty'), 'number'],
            ['Type of House Property', en(`${PD}.IfLetOut`, '.IfLetOut'), 'TableDropDown'],
          ) +
          inTable(`<p>Name, PAN/Aadhaar and share of the co-owner(s)</p>${listTable('.CoOwners', [['t', 'Name of Co-owner(s)', '.NameCoOwner'], ['t', 'PAN of Co-owner(s)', '.PAN_CoOwner'], ['t', 'Aadhaar No. of Co-owner(s)', '.Aadhaar_CoOwner'], ['d', 'Percentage share in property', '.PercentShareProperty']])}`) +
          inTable(`<p>Name(s) and PAN/TAN/Aadhaar of the tenant(s)</p>${listTable('.TenantDetails', [['t', 'Name of Tenant', '.NameofTenant'], ['t', 'PAN of Tenant', '.PANofTenant'], ['t', 'PAN/TAN of Tenant (if TDS credit is claimed)', '.PANTANofTenant'], ['t', 'Aadhaar No. of Tenant', '.AadhaarofTenant']])}`) +
          `{{with .Rentdetails}}` +
          line('a. Gross rent received or receivable or lettable value', amt('.AnnualLetableValue')) +
          line('b. The amount of rent which cannot be realised', amt('.RentNotRealized')) +
          line('c. Tax paid to local authorities', amt('.LocalTaxes')) +
          line('d. Total (b + c)', amt('.TotalUnrealizedAndTax')) +
          line('e. Annual value (a - d)', amt('.BalanceALV')) +
          line('f. Annual value of the property owned (own percentage share x e)', amt('.AnnualOfPropOwned')) +
          line('g. 30% of f', amt('.ThirtyPercentOfBalance')) +
          line('h. Interest payable on borrowed capital', amt('.IntOnBorwCap')) +
          line('i. Total (g + h)', amt('.TotalDeduct')) +
          line('j. Arrears/Unrealised rent received during the year less 30%', amt('.ArrearsUnrealizedRentRcvd')) +
          line('k. Income from house property (f - i + j)', amt('.IncomeOfHP')) +
          inTable(
            `<p>Interest u/s 24(b)</p>${listTable('.Section24B.Section24BDtls', [
              ['e', 'Loan taken from', '.LoanTknFrom', `${PD}.Rentdetails.Section24B.Section24BDtls.LoanTknFrom`],
              ['t', 'Name of the Bank/ Institution', '.BankOrInstnName'],
              ['t', 'Loan Account Number', '.LoanAccNoOfBankOrInstnRefNo'],
              ['n', 'Date of sanction of loan', '.DateofLoan'],
              ['a', 'Total amount of loan', '.TotalLoanAmt'],
              ['a', 'Loan outstanding as on last date of FY', '.LoanOutstndngAmt'],
              ['a', 'Interest u/s 24(b)', '.InterestUs24B'],
            ])}`,
          ) +
          line('Total interest u/s 24(b)', amt('.Section24B.TotalInterestUs24B')) +
          `{{end}}</table>{{end}}`,
      ),
      line('2 Pass through income/Loss if any', amt('.ScheduleHP.PassThroghIncome')),
      line('3 Income under the head "Income from house property" (1k + 2)', amt('.ScheduleHP.TotalIncomeChargeableUnHP')),
    ].join('\n'),
  ),
);

// 11 to 16: business schedules.
for (const n of [11, 12, 13, 14, 15, 16]) parts.push(gridSection(n) ?? fromLayout(n));

// 17. Schedule CG, with the equity and fund sales under 111A or 115AD(1)(b)(ii) numbered by position.
const equityRows = (code, title) =>
  inTable(
    `<p>${title}</p>` +
      listTable(
        '.ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT',
        [
          ['e', 'Section', '.MFSectionCode', 'ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT.MFSectionCode'],
          ['a', 'a. Full value of consideration', '.EquityMFonSTTDtls.FullConsideration'],
          ['a', 'b. Deductions under section 48 (total of cost of acquisition, cost of improvement and expenditure on transfer)', '.EquityMFonSTTDtls.DeductSec48.TotalDedn'],
          ['a', 'c. Balance (3a − 3b)', '.EquityMFonSTTDtls.BalanceCG'],
          ['a', 'd. Loss to be disallowed u/s 94(7) or 94(8) (enter positive values only)', '.EquityMFonSTTDtls.LossSec94of7Or94of8'],
          ['a', 'e. Short-term capital gain on equity share or equity oriented MF (STT paid) (3c + 3d)', '.EquityMFonSTTDtls.CapgainonAssets'],
        ],
        { byPosition: true, filter: `eq .MFSectionCode "${code}"` },
      ),
  );
parts.push(
  fromLayout(17, '', {
    equity:
      equityRows('1A', '(i) From sale of equity share or unit of equity oriented fund or unit of a business trust on which STT is paid under section 111A [for others]') +
      `{{if or (eq $fs.BenefitUs115HFlg "Y") (ne $fs.ResidentialStatus "RES")}}` +
      equityRows('5AD1biip', '(ii) From sale of equity share or unit of equity oriented fund or unit of a business trust on which STT is paid under section 115AD(1)(b)(ii) [for Foreign Institutional Investors]') +
      `{{end}}`,
  }),
);

// 18 and 20: scrip-wise long-term gains; per-share values to four decimals, zero totals left blank.
const scripwise = (n, block, rows, tot, suffix) => {
  const s = sections.find((x) => x.n === n);
  const R = `${block}.${rows}`;
  return section(
    s.title,
    s.cls,
    [
      inTable(
        listTable(`.${R}`, [
          ['e', 'Share/Unit acquired', '.ShareOnOrBefore', `${R}.ShareOnOrBefore`],
          ['t', 'ISIN Code', '.ISINCode'],
          ['t', 'Name of the Share/Unit', '.ShareUnitName'],
          ['f4', 'No. of Shares/Units', '.NumSharesUnits'],
          ['f4', 'Sale-price per Share/Unit', '.SalePricePerShareUnit'],
          ['a', 'Full Value of Consideration (Total Sale Value)', '.TotSaleValue'],
          ['a', 'Cost of acquisition', '.AcquisitionCost'],
          ['f4', 'Cost of acquisition without indexation', '.CostAcqWithoutIndx'],
          ['f4', 'Fair Market Value per share/unit as on 31st January, 2018', '.FairMktValuePerShareunit'],
          ['a', 'Total Fair Market Value of capital asset', '.TotFairMktValueCapAst'],
          ['f4', 'Expenditure wholly and exclusively in connection with transfer', '.ExpExclCnctTransfer'],
          ['a', 'Total deductions', '.TotalDeductions'],
          ['a', 'Balance', '.Balance'],
        ]),
      ),
      `<tr><td colspan="20"><table class="TotalGroup">${zero(20)}<tr><th colspan="20">Total</th></tr>` +
        [
          ['Full Value of Consideration', amtOrBlank(`.${block}.SaleValue${suffix}`)],
          ['Cost of acquisition', amtOrBlank(`.${block}.AcquisitionCost${suffix}`)],
          ['Cost of acquisition without indexation', amtOrBlank(`.${block}.CostAcqWithoutIndx${suffix}`)],
          ['Total Fair Market Value', amtOrBlank(`.${block}.FairMktValueCapAst${suffix}`)],
          ['Expenditure in connection with transfer', tot(`.${block}.ExpExclCnctTransfer${suffix}`)],
          ['Total deductions', amtOrBlank(`.${block}.Deductions${suffix}`)],
          ['Balance', amtOrBlank(`.${block}.Balance${suffix}`)],
        ]
          .map(([l, v]) => row(text(l, 16), `<td colspan="4" class="integer">${v}</td>`))
          .join('') +
        `</table></td></tr>`,
    ].join('\n'),
  );
};
parts.push(scripwise(18, 'Schedule112A', 'Schedule112ADtls', per4OrBlank, '112A'));
parts.push(fromLayout(19));
parts.push(scripwise(20, 'Schedule115AD', 'Schedule115ADDtls', amtOrBlank, '115AD'));

// 21 to 56: other sources, losses, deductions and the remaining schedules.
const numbers = [...new Set([...sections.map((x) => x.n), ...gridNumbers])].sort((a, b) => a - b);
for (const n of numbers.filter((x) => x >= 21 && x <= 56)) parts.push(gridSection(n) ?? fromLayout(n, closingRows[n]));

// 57. Schedule ESOP: one block per assessment year in which tax was deferred;
// the tax attributed to a sale prints only when the shares were sold.
const esop = (year, key, total) =>
  `{{with .ScheduleESOP.${key}}}` +
  subhead(`Assessment Year ${year}`) +
  pairs(['Assessment Year', bare('.AssessmentYear')], ['Amount of tax deferred brought forward (3)', amt('.TaxDeferredBFEarlierAY'), 'integer']) +
  `{{with .ScheduleESOPEventDtls}}` +
  pairs(
    ['Such specified security or sweat equity shares were sold', en(`ScheduleESOP.${key}.ScheduleESOPEventDtls.SecurityType`, '.SecurityType'), 'TableDropDown'],
    ['Ceased to be the employee of the employer who allotted or transferred such specified security or sweat equity share?', en(`ScheduleESOP.${key}.ScheduleESOPEventDtls.CeasedEmployee`, '.CeasedEmployee'), 'TableDropDown'],
    ['Date of ceasing', num('.DateOfCeasing'), 'TableNumber'],
  ) +
  `{{$sold := ne .SecurityType "NS"}}` +
  inTable(
    listTable('.ScheduleESOPEventDtlsType', [
      ['n', '(i) Date', '.Date'],
      ['t', '(ii) Amount of tax attributed out of the sale', '.TaxAttributedAmt'],
    ]).replace('{{.TaxAttributedAmt}}', '{{if $sold}}{{printAmount .TaxAttributedAmt}}{{end}}'),
  ) +
  `{{end}}` +
  line(`Total tax attributed amount of ${year}`, amt(`.${total}`)) +
  line('Amount of tax payable in the current Assessment Year (7)', amt('.TaxPayableCurrentAY')) +
  line('Balance amount of tax deferred to be carried forward to the next Assessment years (3 − 7)', amt('.BalanceTaxCF')) +
  `{{end}}`;
parts.push(
  section(
    'Schedule of tax deferred on ESOP  Information related to tax deferred on ESOP perquisites of an eligible start-up',
    'ScheduleESOP',
    [
      pairs(['PAN of the employer being an eligible start-up', bare('.ScheduleESOP.PanofStartUp')], ['DPIIT registration number of the employer', bare('.ScheduleESOP.DPIITRegNo')]),
      ...[
        ['2021-22', 'ScheduleESOP2122_Type', 'TotalTaxAttributedAmt21'],
        ['2022-23', 'ScheduleESOP2223_Type', 'TotalTaxAttributedAmt22'],
        ['2023-24', 'ScheduleESOP2324_Type', 'TotalTaxAttributedAmt22'],
        ['2024-25', 'ScheduleESOP2425_Type', 'TotalTaxAttributedAmt22'],
        ['2025-26', 'ScheduleESOP2526_Type', 'TotalTaxAttributedAmt25'],
      ].map(([y, k, t]) => esop(y, k, t)),
      subhead('Assessment Year 2026-27'),
      line('Tax deferred in the current year', amt('.ScheduleESOP.ScheduleESOP2627_Type.BalanceTaxCF')),
      line('Total amount of tax attributed', amt('.ScheduleESOP.TotalTaxAttributedAmt')),
    ].join('\n'),
  ),
);

// 58 to 60
for (const n of [58, 59, 60]) parts.push(fromLayout(n));

// 61 and 62: bank accounts
const BA = 'PartB_TTI.Refund.BankAccountDtls';
parts.push(
  section(
    'Details of all Bank Accounts held in India at any time during the previous year (excluding dormant accounts)',
    'BankDetails',
    inTable(
      listTable(`.${BA}.AddtnlBankDetails`, [
        ['t', 'IFSC Code of the Bank', '.IFSCCode'],
        ['t', 'Name of the Bank', '.BankName'],
        ['t', 'Account Number', '.BankAccountNo'],
        ['e', 'Type of account', '.AccountType', `${BA}.AddtnlBankDetails.AccountType`],
        ['e', 'Select for refund', '.UseForRefund', `${BA}.AddtnlBankDetails.UseForRefund`],
      ]),
    ),
  ),
);
parts.push(
  section(
    'Non-residents may select a foreign bank account for credit of the refund',
    'ForeignBankDetails',
    inTable(
      listTable(`.${BA}.ForeignBankDetails`, [
        ['t', 'SWIFT Code', '.SWIFTCode'],
        ['t', 'Name of the Bank', '.BankName'],
        ['e', 'Country of Location', '.CountryCode', `${BA}.ForeignBankDetails.CountryCode`],
        ['e', 'IBAN', '.IBAN', `${BA}.ForeignBankDetails.IBAN`],
      ]),
    ),
  ),
);

// 63 to 67: tax payments
const total = (label, p) => `<tr><td colspan="20"><table class="TotalGroup">${zero(20)}${line(label, amt(p))}</table></td></tr>`;
parts.push(
  section(
    'Schedule IT  Details of Advance Tax and Self-Assessment Tax payments',
    'ScheduleIT',
    inTable(listTable('.ScheduleIT.TaxPayment', [['t', 'BSR Code', '.BSRCode'], ['n', 'Date of Deposit (DD/MM/YYYY)', '.DateDep'], ['n', 'Serial Number of Challan', '.SrlNoOfChaln'], ['a', 'Amount (Rs)', '.Amt']])) +
      total('Total', '.ScheduleIT.TotalTaxPayments'),
  ),
);
parts.push(
  section(
    'Schedule TDS1  Details of Tax Deducted at Source from Salary [As per Form 16 issued by Employer(s)]',
    'ScheduleTDS1',
    inTable(listTable('.ScheduleTDS1.TDSonSalary', [['t', 'TAN of the Employer', '.EmployerOrDeductorOrCollectDetl.TAN'], ['t', 'Name of the Employer', '.EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName'], ['a', 'Income chargeable under Salaries', '.IncChrgSal'], ['a', 'Total tax deducted', '.TotalTDSSal']])) +
      total('Total', '.ScheduleTDS1.TotalTDSonSalaries'),
  ),
);
const tdsCols = (sch, rows, who) => [
  ['e', 'TDS credit relating to self /other person', '.TDSCreditName', `${sch}.${rows}.TDSCreditName`],
  ['t', 'PAN/Aadhaar of other person (if TDS credit related to other person)', '.PANofOtherPerson'],
  ...who,
  ['e', 'Section under which tax is deducted', '.TDSSection', `${sch}.${rows}.TDSSection`],
  ['e', 'Financial year in which deducted', '.DeductedYr', `${sch}.${rows}.DeductedYr`],
  ['a', 'TDS brought forward', '.BroughtFwdTDSAmt'],
  ['a', 'TDS deducted in own hands', '.TaxDeductCreditDtls.TaxDeductedOwnHands'],
  ['a', 'TDS deducted in the hands of spouse or any other person', '.TaxDeductCreditDtls.TaxDeductedTDS'],
  ['a', 'TDS credit claimed in own hands', '.TaxDeductCreditDtls.TaxClaimedOwnHands'],
  ['a', 'TDS credit claimed in the hands of spouse or any other person', '.TaxDeductCreditDtls.TaxClaimedTDS'],
  ['a', 'Gross amount', '.GrossAmount'],
  ['e', 'Head of income', '.HeadOfIncome', `${sch}.${rows}.HeadOfIncome`],
  ['a', 'TDS credit being carried forward', '.AmtCarriedFwd'],
];
parts.push(
  section(
    'Schedule TDS2  Details of Tax Deducted at Source on Income other than Salary [As per Form 16A issued by Deductor(s)]',
    'ScheduleTDS2',
    inTable(listTable('.ScheduleTDS2.TDSOthThanSalaryDtls', tdsCols('ScheduleTDS2', 'TDSOthThanSalaryDtls', [['t', 'TAN of the Deductor', '.TANOfDeductor']]))) +
      total('Total', '.ScheduleTDS2.TotalTDSonOthThanSals'),
  ),
);
// The TDS3 heading carries no schedule class: the style sheet's page break before it does not apply.
parts.push(
  `<div class="TDS3Block">${heading('Schedule TDS3  Details of Tax Deducted at Source [As per Form 16B/16C/16D/16E furnished by Deductor(s)]', '')}${table(
    inTable(listTable('.ScheduleTDS3.TDS3onOthThanSalDtls', tdsCols('ScheduleTDS3', 'TDS3onOthThanSalDtls', [['t', 'PAN of the Buyer/Tenant', '.PANOfBuyerTenant'], ['t', 'Aadhaar of the Buyer/Tenant', '.AadhaarOfBuyerTenant']]))) +
      total('Total', '.ScheduleTDS3.TotalTDS3OnOthThanSal'),
  )}</div>`,
);
parts.push(
  section(
    'Schedule TCS  Details of Tax Collected at Source [As per Form 27D issued by the Collector(s)]',
    'ScheduleTCS',
    inTable(
      listTable('.ScheduleTCS.TCS', [
        ['e', 'Tax collected in own hands or of another person', '.TCSCreditOwner', 'ScheduleTCS.TCS.TCSCreditOwner'],
        ['t', 'Tax Collection Account Number of the Collector', '.EmployerOrDeductorOrCollectTAN'],
        ['t', 'Name of the Collector', '.EmployerOrDeductorOrCollecterName'],
        ['e', 'Financial year in which collected', '.DeductedYr', 'ScheduleTCS.TCS.DeductedYr'],
        ['a', 'TCS brought forward', '.BroughtFwdTDSAmt'],
        ['a', 'TCS collected in own hands', '.TCSCurrFYDtls.TCSAmtCollOwnHand'],
        ['a', 'TCS collected in the hands of spouse or other person', '.TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand'],
        ['a', 'TCS claimed in own hands', '.TCSClaimedThisYearDtls.TCSAmtCollOwnHand'],
        ['a', 'TCS claimed in the hands of spouse or other person', '.TCSClaimedThisYearDtls.TCSAmtCollSpouseOrOthrHand'],
        ['t', 'PAN of spouse or other person', '.TCSClaimedThisYearDtls.PANOfSpouseOrOthrPrsn'],
        ['a', 'TCS credit being carried forward', '.AmtCarriedFwd'],
      ]),
    ) + total('Total', '.ScheduleTCS.TotalSchTCS'),
  ),
);

// 68. Verification
parts.push(
  section(
    'VERIFICATION',
    'Verification',
    [
      '{{with .Verification}}',
      row(
        text(
          'I, <b>{{.Declaration.AssesseeVerName}}</b> son/ daughter of <b>{{.Declaration.FatherName}}</b> solemnly declare that to the best of my knowledge and belief, the information given in the return and the schedules thereto is correct and complete and is in accordance with the provisions of the Income-tax Act, 1961. I further declare that I am making this return in my capacity as <b>' +
            en('Verification.Capacity', '.Capacity') +
            '</b> and I am also competent to make this return and verify it. I am holding permanent account number <b>{{.Declaration.AssesseeVerPAN}}</b>.',
          20,
        ),
      ),
      pairs(['Place', bare('.Place')], ['Date', num('.Date'), 'TableNumber']),
      '{{end}}',
      '{{with .TaxReturnPreparer}}',
      pairs(['Identification No. of TRP', bare('.IdentificationNoOfTRP')], ['Name of TRP', bare('.NameOfTRP')], ['Amount to be paid to TRP', amt('.ReImbFrmGov'), 'integer']),
      '{{end}}',
    ].join('\n'),
  ),
);

const unused = unusedPrintWords();
if (unused.length) throw new Error(`no line prints ${unused.join(', ')}`);
writeFileSync(out, page(parts));
