// Message texts of ITR-3's Schedule CG, 112A, 115AD and VDA. The rules find
// their texts in the field table, which takes them from here.
import { VDA_EMPTY_TEXTS, VDA_TEXTS } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { DEDUCTION_SECTIONS } from '../../definition/sections/cg-words';
import { A1, A2, A3, A5, A6, A9, B1, B12, B2, B3, B4, B5, B6, B7, B8, B9, dTable, E, LT, LT_BUY_BACK, ST, ST_BUY_BACK, VDA } from './ids';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { SET_OFF_CELLS } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { E_COLUMN, E_ROW } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { EARLIER_YEARS_MESSAGES } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years';
import { TABLE_F_VDA_TEXT, tableFMessages, tableFText, type TableFForm } from 'orvane-shared/lib/form-kit/capital-gains/table-f';
import { PROPERTY_EMPTY_TEXTS } from 'orvane-shared/lib/form-kit/capital-gains/property-texts';
import { scripNotes } from 'orvane-shared/lib/schedules/capital-gains/scrip-notes';

export const CG_TEXTS = {
  a1PurchaseBefore2001: 'please enter date  of acquisition as 01/04/2001 along with FMV as on 01/04/2001',
  a1PurchaseAfterYear: 'Date of purchase/ acquisition should be between 01/04/2001 to 31/03/2026',
  a1PurchaseAfterToday: 'Date of purchase/ acquisition should not greater than the System Date',
  a1SaleAfterYear: 'Date of Sale/Transfer cannot be beyond 31.03.2026',
  a1SaleBeforePurchase: "Date of sale can't be earlier to Date of purchase / acquisition in sl.no.A1 of STCG",
  saleEarly: 'Please check the correctness of date of sale.',
  b1PurchaseAfterYear: 'Date cannot be more than 31/03/2026',
  b1PurchaseBefore2001: 'Date cannot be less  than 01/04/2001',
  b1SaleBeforePurchase: "Date of sale can't be earlier to Date of purchase / acquisition in sl.no.B1 of LTCG",
  dedn48At: 'Deduction u/s 48 cannot be claimed if Full Value of Consideration at aiii is zero',
  stampValueZero: 'value should be greater than zero.',
  dedn48: 'Deduction u/s 48 cannot be claimed if Full Value of Consideration is zero',
  dednEiB: 'Deduction at Sl. No. biva cannot be claimed if a(iii) is zero',
  exemption10Crore: 'Amount against section 54 and 54F shall restricted to 10 crores',
  limit54F: 'Amount against section 54F can not be more than 10 crores.',
  percent100: 'Total of all Percentage fields should be 100.',
  noBuyer: 'Please furnish the details of the buyer in case of transfer of immovable property.',
  b8Cap: 'Min of as entered or 115F as per table D',
  foreignStateInIndia: 'State cannot be outside India, as you have selected country – India',
  stateNotForeign: "Please select state as 'Foreign' if country is selected other than India.",
  indiaWithForeignState: 'Country cannot be India since state is Foreign.',
  indiaWithForeignStateOnChange: 'Country cannot be India since state is Foreign.',
  countryNotIndia: 'Country cannot be other than India as you have selected an Indian state in schedule CG.',
  mfSection: 'Please select from the dropdown',
  dateAfterYear: 'Date should not be after 31st March 2026',
  dateAfter115F: 'Date should not be after 31st March 2025',
  dateAfterToday: 'Date should not be after system date',
  depositAfterToday: 'Date cannot be after system date',
  max54: 'Please ensure Amount of deduction in Section 54 cannot exceed Rs.10 crore',
  max54B: 'Please ensure Amount of deduction in section 54B cannot exceed Rs. 10 crore',
  max54F: 'Please ensure Amount of deduction in Section 54F cannot exceed Rs.10 crore',
  max54EC: 'The value should not exceeds Rs. 50 Lakhs',
  ifscUnknown: 'Please enter a valid IFS code',
  ifscPattern: 'IFSC Code should be exactly 11 characters, First 4 characters should be alphabets, 5th character must be zero (0) and remaining 6 should be either numeric or alphabets.',
  ifscEmpty: 'IFSC code is mandatory',
  depositDateEmpty: 'Please enter the Date of deposit',
  accountInvalid54: 'Please Enter Valid input',
  accountInvalid: 'Please Enter Valid Input',
  accountEmpty: 'Please enter the Account Number in Schedule CG',
  accountEmpty54F: 'Please enter the Account Number',
  a9RateRange: 'Rate should be within 100 in A9 of CG schedule.',
  // Our wording, after A9's.
  b12RateRange: 'Rate should be within 0 to 100 in B12 of CG schedule.',
  aadhaarZerosOnes: 'Aadhaar Number should not be all Zeros or all ones',
  match: (section: string) => `Please ensure the total of Deduction u/s ${section} must match the same in Table D`,
  cellAbove: 'Amount of set off claimed cannot exceed amount available for set off',
  rowAbove: 'Sum of amount of set off claimed cannot exceed the income available for set off.',
  columnAbove: 'Sum of amount of set off claimed cannot exceed the losses available for set off.',
  lossLeft: 'Where maximum losses is not set off against the income available for set off, carry forward of such losses is not allowed.',
  ltLossLeft: 'Entire Long term capital loss is not set off with income available for set off',
  a9Resident: 'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed. Residents may claim DTAA benefit under Schedule TR and FSI.',
  b12Resident: 'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed for residents who may claim DTAA benefit under Schedule TR and FSI.',
  ...VDA_TEXTS,
  // Our wording: rows of both scrip schedules (only an imported return gets there).
  both112A: 'Schedule 115AD also holds shares or units. Only one of Schedule 112A and Schedule 115AD can be filled in: delete the rows of one of them before saving.',
  both115AD: 'Schedule 112A also holds shares or units. Only one of Schedule 112A and Schedule 115AD can be filled in: delete the rows of one of them before saving.',
} as const;

const T = CG_TEXTS;

/** The account-number texts of the tables with deposit cells. */
export const ACCOUNT_TEXTS: Readonly<Record<string, { zeros: string; pattern: string; empty: string }>> = Object.fromEntries(
  ['54', '54B', '54D', '54F', '54G', '54GA'].map((s) => [s, {
    zeros: s === '54' || s === '54D' ? CG_TEXTS.accountInvalid54 : T.accountInvalid,
    pattern: s === '54' ? CG_TEXTS.accountInvalid54 : T.accountInvalid,
    empty: s === '54F' ? T.accountEmpty54F : T.accountEmpty,
  }]),
);

const out: Record<string, FieldMessagesSpec> = {};
/** A field's own text for one basic slot (0 empty, 1 below, 2 above its range, 3 pattern). */
const basicAt = (id: string, slot: 0 | 1 | 2 | 3, text: string) => {
  out[id] = { ...out[id], b: { ...out[id]?.b, [slot]: text } };
};
const add = (id: string, kind: 'v' | 'w', text: string) => {
  const m = (out[id] ??= {});
  const list = (m[kind] ??= []);
  if (!list.includes(text)) list.push(text);
};
const basic = (id: string, text: string) => basicAt(id, 0, text);

add(`${A1}.DateofPurchase`, 'v', T.a1PurchaseBefore2001);
add(`${A1}.DateofPurchase`, 'v', T.a1PurchaseAfterYear);
add(`${A1}.DateofPurchase`, 'v', T.a1PurchaseAfterToday);
add(`${A1}.DateofSale`, 'v', T.a1SaleAfterYear);
add(`${A1}.DateofSale`, 'v', T.a1SaleBeforePurchase);
add(`${A1}.DateofSale`, 'w', T.saleEarly);
add(`${B1}.DateofPurchase`, 'v', T.b1PurchaseAfterYear);
add(`${B1}.DateofPurchase`, 'v', T.b1PurchaseBefore2001);
add(`${B1}.DateofSale`, 'v', T.a1SaleAfterYear);
add(`${B1}.DateofSale`, 'v', T.b1SaleBeforePurchase);
add(`${B1}.DateofSale`, 'w', T.saleEarly);
for (const p of [A1, B1]) {
  add(`${p}.TotalDedn`, 'v', T.dedn48At);
  add(`${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode`, 'v', T.foreignStateInIndia);
  add(`${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode`, 'v', T.stateNotForeign);
  add(`${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`, 'v', T.noBuyer);
  add(`${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.PercentageShare`, 'v', T.percent100);
}
add(`${B2}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'v', T.dedn48);
add(`${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`, 'v', T.dedn48);
add(`${B1}.TotalDednForEiB`, 'v', T.dednEiB);
add(`${A1}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode`, 'v', T.indiaWithForeignStateOnChange);
add(`${B1}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode`, 'v', T.indiaWithForeignState);
add(`${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'v', T.exemption10Crore);
basic(`${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'Please enter the amount in schedule CG in item B1');
basic(`${A1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'Please enter the amount in schedule CG in item A1');
basic(`${A6}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'Please enter the amount in schedule CG in item A6');
basic(`${B2}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'Please enter the amount  in schedule CG in item B2');
basic(`${B9}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'Please enter the amount in schedule CG in item B9');
add(`${A3}.EquityMFonSTTDtls.DeductSec48.TotalDedn`, 'v', T.dedn48);
for (const id of [A5, A6, `${B3}.Proviso112Applicabledtls`, B6, B9]) add(`${id}.DeductSec48.TotalDedn`, 'v', T.dedn48At);
add(`${A3}.MFSectionCode`, 'v', T.mfSection);
for (const id of [`${B3}.Proviso112Applicabledtls`, B4, B5, B6, B7]) add(`${id}.DeductionUs54F`, 'v', T.limit54F);
add(`${B8}.DednSpecAssetus115`, 'v', T.b8Cap);
add(`${A9}.DTAAamt`, 'w', T.a9Resident);
add(`${B12}.DTAAamt`, 'w', T.b12Resident);
for (const s of DEDUCTION_SECTIONS) {
  const t = dTable(s);
  add(t, 'v', T.match(s));
  if (s !== '54D') add(`${t}.DateofTransfer`, 'v', s === '115F' ? T.dateAfter115F : T.dateAfterYear);
  if (s !== '54EC' && s !== '115F') {
    add(`${t}.DepositDate`, 'v', T.depositAfterToday);
    add(`${t}.IFSC`, 'v', T.ifscUnknown);
  }
}
add(`${dTable('54B')}.DateofPurchase`, 'v', T.dateAfterToday);
add(`${dTable('54')}.AmtDeducted`, 'v', T.max54);
add(`${dTable('54B')}.AmtDeducted`, 'v', T.max54B);
add(`${dTable('54F')}.AmtDeducted`, 'v', T.max54F);
add(`${dTable('54EC')}.AmtInvested`, 'v', T.max54EC);
for (const [row, col] of SET_OFF_CELLS) {
  const id = `${E}.${E_ROW[row]}.${E_COLUMN[col]}`;
  for (const t of [T.cellAbove, T.rowAbove, T.columnAbove]) add(id, 'v', t);
}
for (const c of ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOffDTAARate']) add(`${E}.LossRemainSetOff.${c}`, 'v', T.lossLeft);
add(`${E}.LossRemainSetOff.LtclSetOff12_5Per`, 'v', T.ltLossLeft);
add(`${VDA}.DateofAcquisition`, 'v', T.vdaAcquiredAfterYear);
add(`${VDA}.DateofTransfer`, 'v', T.vdaTransferAfterYear);
add(`${VDA}.DateofTransfer`, 'v', T.vdaTransferBeforeAcquisition);
for (const [c, t] of Object.entries(VDA_EMPTY_TEXTS)) basic(`${VDA}.${c}`, t);

// The scrip schedules: the empty-cell texts name their schedule.
for (const [rows, name, both] of [['Schedule112A.Schedule112ADtls', 'Schedule 112A', T.both112A], ['Schedule115AD.Schedule115ADDtls', 'Schedule 115AD(1)(iii)proviso', T.both115AD]] as const) {
  add(rows, 'v', both);
  const fmvEnd = name === 'Schedule 112A' ? 'Schedule 112A' : "Schedule 115AD(1)(iii)proviso'";
  const texts: Record<string, string> = {
    ShareOnOrBefore: `Please select the dropdown option in Column 1a of ${name}${name === 'Schedule 112A' ? '' : '.'}`,
    ISINCode: 'Please enter the ISIN Code',
    ShareUnitName: `Please enter Name of the Share/Unit in Column 3 of ${name}`,
    NumSharesUnits: `Please enter the No. of Shares/Units in Column 4 of ${name}`,
    SalePricePerShareUnit: `Please enter the Sale-price per Share/Unit in Column 5 of ${name}`,
    AcquisitionCost: `Please enter the Cost of acquisition in Column 8 of ${name}`,
    FairMktValuePerShareunit: `Please enter the Fair Market Value per share/unit as on 31st January,2018 in Column 10 of ${fmvEnd}. If share is Acquired after 31st Jan 2018 , please enter '0'`,
    ExpExclCnctTransfer: `Please enter the Expenditure wholly and exclusively in connection with transfer in Column 12 of ${name}. If no expenditure is incurred, please enter '0'`,
  };
  for (const [c, t] of Object.entries(texts)) basic(`${rows}.${c}`, t);
  out[`${rows}.ISINCode`] = { ...out[`${rows}.ISINCode`], b: { ...out[`${rows}.ISINCode`].b, 3: `Please enter the valid ISIN Code in Column 2 of ${name}` } };
}

// Treaty rates: A9 above 100, B12 outside 0 to 100.
for (const c of ['RateAsPerTreaty', 'RateAsPerITAct']) {
  basicAt(`${A9}.${c}`, 2, T.a9RateRange);
  basicAt(`${B12}.${c}`, 1, T.b12RateRange);
  basicAt(`${B12}.${c}`, 2, T.b12RateRange);
}
// Buyers' PAN and Aadhaar; A1's pattern lets zeros and ones through, a check refuses them.
for (const [p, item, aadhaar] of [[A1, 'A1f', 'Please enter a valid 12 digit aadhaar in A1f in Schedule CG'], [B1, 'B1f', 'Please enter a valid 12 digit aadhaar no. in B1f in Schedule CG']] as const) {
  const b = `${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
  basicAt(`${b}.PANofBuyer`, 2, `Please enter a valid 10 digit PAN in ${item} in Schedule CG`);
  basicAt(`${b}.PANofBuyer`, 3, `Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in ${item} in Schedule CG`);
  basicAt(`${b}.AaadhaarOfBuyer`, 3, aadhaar);
}
add(`${A1}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.AaadhaarOfBuyer`, 'v', T.aadhaarZerosOnes);
// Block D's deposit cells.
for (const [s, t] of Object.entries(ACCOUNT_TEXTS)) {
  const id = `${dTable(s)}.AccountNo`;
  add(id, 'v', t.zeros);
  basicAt(id, 3, t.pattern);
  basicAt(id, 0, t.empty);
  basicAt(`${dTable(s)}.IFSC`, 3, T.ifscPattern);
  basicAt(`${dTable(s)}.IFSC`, 0, s === '54F' ? T.ifscUnknown : T.ifscEmpty);
  basicAt(`${dTable(s)}.DepositDate`, 0, T.depositDateEmpty);
}

// Texts of empty mandatory cells the items name by their place.
for (const [id, t] of Object.entries(PROPERTY_EMPTY_TEXTS)) basic(id, t);
basic(`${A1}.FullConsideration50C`, 'Please enter value from ai or aii only in A1aiii of schedule CG');
for (const p of [A1, B1]) add(`${p}.PropertyValuation`, 'v', T.stampValueZero);

for (const p of [A2, B2]) {
  basic(`${p}.FMV11UAEii`, 'Please enter Fair market value as per Rule 11UAE(2)');
  basic(`${p}.FMV11UAEiii`, 'Please enter Fair market value as per Rule 11UAE(3)');
}
basic(`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Rate`, 'Please select dropdown at Sl.no. A(A)');
basic(`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`, 'Please enter value at Sl.no.A(A) against the dropdown selected');
basic(LT_BUY_BACK, 'Please enter value at Sl.no. B(A)');

/** Notes under fields of Schedule CG (under "itr3.form.notes."). */
const BUY_BACK_NOTE = "Please enter '0' if there is no capital loss araised on buy back";
const PTI_NOTE = 'Please Fill Schedule PTI';
export const CG_NOTES: Record<string, string> = {
  ...scripNotes(true),
  schedulecgfor23_shorttermcapgainfor23: '(Items 4 & 5 are not applicable for residents)',
  schedulecgfor23_shorttermcapgainfor23_saleoflandbuild_saleoflandbuilddtls:
    '(Fill up details separately for each property) (in case of co-ownership, enter your share of capital gain)',
  schedulecgfor23_deducclaiminfo: 'In case of deduction u/s 54/54B/54D/54EC/54F/54G/54GA/115F give following details',
  schedulevda:
    'Income from transfer of Virtual Digital Assets(Note: Details of every transaction are to be filled, wherein every ‘transfer’ is a transaction)',
  ...Object.fromEntries([
  ...[`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`, LT_BUY_BACK].map((id) => [messageFieldKey(id), BUY_BACK_NOTE]),
  ...['PassThrIncNatureSTCG20Per', 'PassThrIncNatureSTCG30Per', 'PassThrIncNatureSTCGAppRate'].map((k) => [messageFieldKey(`${ST}.${k}`), PTI_NOTE]),
  ...['PassThrIncNatureLTCGUs112A12_5Per', 'PassThrIncNatureLTCG12_5Per'].map((k) => [messageFieldKey(`${LT}.${k}`), PTI_NOTE]),
  ]),
};

/** ITR-3's Table F: its texts name ITR-3's BFLA items (5vi to 5xi); row 7's check sits on each of its periods. */
export const TABLE_F: TableFForm = {
  texts: [...['5vi', '5vii', '5viii', '5ix', '5x', '5xi'].map((item, i) => tableFText(i + 1, item)), TABLE_F_VDA_TEXT],
  vdaOnEachPeriod: true,
};
for (const [id, m] of Object.entries({ ...tableFMessages(TABLE_F), ...EARLIER_YEARS_MESSAGES })) for (const t of m.v ?? []) add(id, 'v', t);

export const CG_MESSAGES: Record<string, FieldMessagesSpec> = out;
