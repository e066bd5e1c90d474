// A small section-path form that walks the whole filing flow in test builds:
// a profile with the PAN, one schedule whose amount above 50000 needs a note
// (a whole-return error until the note is given), the bank block and the
// verification block.

import { FormEngine } from '../../engine/engine';
import { FormDefinition, PreviewEntry } from '../../engine/types';
import { toDecimal } from '../../engine/record';
import { blockSpec, buildForm, CREATION_MEMBERS, FieldSpec, FORM_BLOCK_MEMBERS } from '../../engine/testing/form-builder';

export const FIXTURE_PAN = 'Personal_Information.Profile.PAN';
export const FIXTURE_SCHEDULE = 'Income_Details';
export const FIXTURE_BANK = 'Personal_Information.Bank_Details';
export const FIXTURE_FILING_STATUS = 'Personal_Information.FilingStatus';
export const NOTE_NEEDED = 'common.errors.fixture_note_needed';

const ACCOUNT_TYPES: Array<[string, string]> = [
  ['SB', 'Savings Account'],
  ['CA', 'Current Account'],
  ['CC', 'Cash Credit Account'],
  ['OD', 'Over Draft Account'],
  ['NRO', 'Non Resident Account'],
  ['CGAS', 'Capital Gains Accounts Scheme'],
  ['OTH', 'Other'],
];

export function flowFixtureForm(eng: FormEngine, preview: PreviewEntry[] = []): FormDefinition {
  const num = (id: string) => toDecimal(eng.record.getJsonDataByKey(id));
  const S = FIXTURE_SCHEDULE;
  const A = `${FIXTURE_BANK}.BankAccountDtls.AddtnlBankDetails`;
  const F = `${FIXTURE_BANK}.BankAccountDtls.ForeignBankDetails`;
  const FS = FIXTURE_FILING_STATUS;
  const yesNo: Array<[string, string]> = [['Y', 'Yes'], ['N', 'No']];
  // What the questionnaire writes: the seventh-proviso answer, its flags and their amounts.
  const filingStatus: FieldSpec[] = [
    { key: `${FS}.SeventhProvisio139`, type: 'string', jsonKey: 'FilingStatus.SeventhProvisio139', enum: yesNo },
    ...[
      ['IncrExpAggAmt2LkTrvFrgnCntryFlg', 'AmtSeventhProvisio139ii'],
      ['IncrExpAggAmt1LkElctrctyPrYrFlg', 'AmtSeventhProvisio139iii'],
      ['Clauseiv7provisio139i', 'Clauseiv7provisio139iDtls'],
    ].flatMap(([flag, amount]): FieldSpec[] => [
      { key: `${FS}.${flag}`, type: 'string', jsonKey: `FilingStatus.${flag}`, enum: yesNo },
      { key: `${FS}.${amount}`, type: amount.endsWith('Dtls') ? 'string' : 'integer', jsonKey: `FilingStatus.${amount}`, min: 0, max: 99999999 },
    ]),
  ];
  // Section-path lists: each member's place is the list's place and its own name.
  const AJ = 'Refund.BankAccountDtls.AddtnlBankDetails';
  const FJ = 'Refund.BankAccountDtls.ForeignBankDetails';
  const specs: FieldSpec[] = [
    blockSpec('CreationInfo', CREATION_MEMBERS, true),
    blockSpec('Form_ITR1', FORM_BLOCK_MEMBERS, true),
    {
      key: 'Personal_Information',
      type: 'object',
      relativeURL: 'personal_information',
      children: [
        {
          key: 'Personal_Information.Profile',
          type: 'object',
          children: [
            { key: FIXTURE_PAN, type: 'string', jsonKey: 'PersonalInfo.PAN', pattern: '[A-Z]{5}[0-9]{4}[A-Z]', min: 10, max: 10 },
            { key: 'Personal_Information.Profile.Name', type: 'string', jsonKey: 'PersonalInfo.AssesseeName.SurNameOrOrgName', max: 75 },
          ],
        },
        { key: FS, type: 'object', children: filingStatus },
        {
          key: FIXTURE_BANK,
          type: 'object',
          relativeURL: 'bank_details',
          children: [
            {
              key: `${FIXTURE_BANK}.BankAccountDtls`,
              type: 'object',
              children: [
                {
                  key: A,
                  type: 'array',
                  jsonKey: AJ,
                  max: 5,
                  children: [
                    { key: `${A}.IFSCCode`, type: 'string', jsonKey: `${AJ}.IFSCCode`, pattern: '[A-Z]{4}[0][A-Z0-9]{6}', min: 11, max: 11, mandatory: () => true },
                    { key: `${A}.BankName`, type: 'string', jsonKey: `${AJ}.BankName`, max: 125, mandatory: () => true },
                    { key: `${A}.BankAccountNo`, type: 'string', jsonKey: `${AJ}.BankAccountNo`, pattern: '[0-9A-Za-z]*', max: 20, mandatory: () => true },
                    { key: `${A}.AccountType`, type: 'string', jsonKey: `${AJ}.AccountType`, enum: ACCOUNT_TYPES, mandatory: () => true },
                    { key: `${A}.UseForRefund`, type: 'string', jsonKey: `${AJ}.UseForRefund` },
                  ],
                },
                {
                  key: F,
                  type: 'array',
                  jsonKey: FJ,
                  max: 1,
                  children: [
                    { key: `${F}.SWIFTCode`, type: 'string', jsonKey: `${FJ}.SWIFTCode`, max: 11 },
                    { key: `${F}.BankName`, type: 'string', jsonKey: `${FJ}.BankName`, max: 125 },
                    { key: `${F}.CountryCode`, type: 'string', jsonKey: `${FJ}.CountryCode`, enum: [['2', 'Afghanistan'], ['44', 'United Kingdom']] },
                    { key: `${F}.IBAN`, type: 'string', jsonKey: `${FJ}.IBAN`, max: 34 },
                  ],
                },
              ],
            },
          ],
        },
      ],
    },
    {
      key: S,
      type: 'object',
      relativeURL: 'income_details',
      save: () => (num(`${S}.Amount`) > 50000 && !eng.record.getJsonDataByKey(`${S}.Note`) ? NOTE_NEEDED : ''),
      children: [
        { key: `${S}.Amount`, type: 'integer', jsonKey: 'IncomeDetails.Amount', min: 0, max: 99999999, affects: [`${S}.Total`] },
        { key: `${S}.Note`, type: 'string', jsonKey: 'IncomeDetails.Note', max: 50 },
        { key: `${S}.Total`, type: 'integer', jsonKey: 'IncomeDetails.Total', formula: () => num(`${S}.Amount`) },
      ],
    },
    {
      key: 'Verification',
      type: 'object',
      children: [
        {
          key: 'Verification.Declaration',
          type: 'object',
          children: [
            { key: 'Verification.Declaration.AssesseeVerName', type: 'string', jsonKey: 'Verification.Declaration.AssesseeVerName', max: 125, mandatory: () => true },
            { key: 'Verification.Declaration.FatherName', type: 'string', jsonKey: 'Verification.Declaration.FatherName', max: 125, mandatory: () => true },
            { key: 'Verification.Declaration.AssesseeVerPAN', type: 'string', jsonKey: 'Verification.Declaration.AssesseeVerPAN', pattern: '[A-Z]{5}[0-9]{4}[A-Z]', min: 10, max: 10, mandatory: () => true },
          ],
        },
        { key: 'Verification.Capacity', type: 'string', jsonKey: 'Verification.Capacity', enum: [['S', 'Self'], ['R', 'Representative']], mandatory: () => true },
        { key: 'Verification.Place', type: 'string', jsonKey: 'Verification.Place', min: 1, max: 50, mandatory: () => true },
      ],
    },
    { key: 'TaxReturnPreparer', type: 'object', available: () => false, children: [] },
  ];
  const def = buildForm('ITR1', specs);
  def.preview = preview;
  return def;
}

/** Registers the fixture form in the engine and starts a return for the PAN. */
export function startFixtureReturn(eng: FormEngine, pan: string, preview: PreviewEntry[] = []): void {
  eng.register(flowFixtureForm(eng, preview));
  eng.newReturn();
  eng.record.setJsonDataByKey(FIXTURE_PAN, pan);
  eng.triggerAllFormulae();
}
