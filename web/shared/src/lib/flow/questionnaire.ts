// The filing-status questionnaire (seventh proviso to section 139(1)) as record
// reads and writes, per form.

export type Answer = 'Y' | 'N' | 'NA' | '';

export function questionnaireRoot(form: string): string {
  if (form === 'ITR1') return 'Personal_Information.FilingStatus';
  if (form === 'ITR4') return 'Personal_Information.FilingStatus.SeventhProvisio139Details';
  return 'PartA_GEN1.FilingStatus';
}

/** The four conditions: flag field and the amount or details field removed when not ticked. */
export const CONDITIONS = [
  { flag: 'DepAmtAggAmtExcd1CrPrYrFlg', detail: 'AmtSeventhProvisio139i', label: 'common.labels.seventh_proviso_condition_1' },
  { flag: 'IncrExpAggAmt2LkTrvFrgnCntryFlg', detail: 'AmtSeventhProvisio139ii', label: 'common.labels.seventh_proviso_condition_2' },
  { flag: 'IncrExpAggAmt1LkElctrctyPrYrFlg', detail: 'AmtSeventhProvisio139iii', label: 'common.labels.seventh_proviso_condition_3' },
  { flag: 'Clauseiv7provisio139i', detail: 'Clauseiv7provisio139iDtls', label: 'common.labels.seventh_proviso_condition_4' },
];

/** ITR-1 and ITR-4 do not offer the deposit condition. */
export const offersDepositCondition = (form: string) => form !== 'ITR1' && form !== 'ITR4';

export interface QuestionnaireState {
  answer: Answer;
  ticked: boolean[];
  /** Condition 1 as the page holds it: "NA" where the form does not offer it. */
  condition1: string;
}

/** The page's starting state from the record. */
export function initialQuestionnaire(form: string, read: (id: string) => unknown): QuestionnaireState {
  const root = questionnaireRoot(form);
  const text = (v: unknown) => (v === undefined || v === null ? '' : String(v));
  const answer = text(read(`${root}.SeventhProvisio139`));
  return {
    answer: answer === 'Y' || answer === 'N' ? answer : '',
    ticked: CONDITIONS.map((c) => read(`${root}.${c.flag}`) === 'Y'),
    condition1: offersDepositCondition(form) ? text(read(`${root}.${CONDITIONS[0].flag}`)) : 'NA',
  };
}

export const canContinueQuestionnaire = (s: QuestionnaireState) =>
  s.answer === 'N' || s.answer === 'NA' || (s.answer === 'Y' && s.ticked.some(Boolean));

export type RecordWrite = { set: string; value: string } | { remove: string };

/** The record changes of "Continue", or 'error' when "Y" has no condition ticked. */
export function questionnaireWrites(form: string, s: QuestionnaireState): RecordWrite[] | 'error' {
  const root = questionnaireRoot(form);
  const ticked = s.ticked.map((t, i) => t && (i > 0 || offersDepositCondition(form)));
  if (s.answer === 'Y' && !ticked.some(Boolean)) return 'error';
  const out: RecordWrite[] = [];
  if (s.answer === 'Y') {
    out.push({ set: `${root}.SeventhProvisio139`, value: 'Y' });
    CONDITIONS.forEach((c, i) => {
      out.push({ set: `${root}.${c.flag}`, value: ticked[i] ? 'Y' : 'N' });
      if (!ticked[i]) out.push({ remove: `${root}.${c.detail}` });
    });
    return out;
  }
  out.push({ set: `${root}.SeventhProvisio139`, value: 'N' });
  CONDITIONS.forEach((c, i) => {
    if (i === 0 && s.condition1 === 'NA') return;
    out.push({ remove: `${root}.${c.flag}` }, { remove: `${root}.${c.detail}` });
  });
  return out;
}
