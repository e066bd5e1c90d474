// The checks of Chapter VI-A's item schedules that the returns laid out item by item share:
// 80D's premium rows, 80DD and 80U (the dependant is not the taxpayer, one Form 10IA each and
// only with the first type of disability, the type asked once the block holds anything),
// 80DDB's user type, 80GG's Form 10BA, the loan tables of 80E to 80EEB, 80EEA's stamp duty,
// the PRAN asked for with a pension claim, 80G's donee rows (cash or other mode, the bank
// details, the reference number of the fourth type) and 80GGC's rows (cash or other mode, the
// party, the bank details). Each form gives its own wording through `ItemSay`.
import { FORMULA_DELETE, type RuleVerdict } from '../../../engine/types';
import { messagesOf, readers, rowIndex, rowPrefix } from '../../../form-kit/check-kit';
import { rowValue } from '../../../form-kit/values';
import type { SectionReads } from '../../../form-kit/reads';
import { err, getError, num, stored, str, type FormRuleContext, type RuleOverrides } from '../../../form-kit/rule-kit';
import { isOwnPan } from '../../donations/checks';
import { DEDUCTION_CHECKS_2026_27 } from '../../year-2026-27';
import { loanAmountRefusal, loanDateOutside, sameAsTaxpayer, type LoanSection } from '../checks';
import type { DeductionCheckParams } from '../sections';
import { DEDUCTION_ITEMS, ITEM_SCHEDULES as S, itemLoanRows, PREMIUM_TABLES } from './items';

export type ItemRefusal =
  | 'premium' | 'dependentPan' | 'dependentAadhaar' | 'ackSame' | 'ackType' | 'ddbDetails' | 'gg10BA'
  | 'loanDate' | 'loanAmount' | 'loanCap' | 'loanInterest' | 'stampCap' | 'stampNoLoan' | 'partySelf' | 'ifscBank';

/** A form's message of one refusal on a field; `of` is the loan section or the premium table's serial. */
export interface ItemSay {
  error(id: string, what: ItemRefusal, of?: string): RuleVerdict;
  saveError(id: string, what: ItemRefusal, of?: string): string;
}

/** A form that finds each message by its text among the field's messages. */
export function sayByText(ctx: FormRuleContext, textOf: (what: ItemRefusal, of?: string) => string): ItemSay {
  const m = messagesOf(ctx);
  return { error: (id, what, of) => m.error(id, textOf(what, of)), saveError: (id, what, of) => m.saveError(id, textOf(what, of)) };
}

/** A form whose field table numbers each field's messages (from 1). */
export function sayByNumber(numberOf: Readonly<Record<ItemRefusal, number>>): ItemSay {
  return { error: (id, what) => err(id, numberOf[what]), saveError: (id, what) => getError(id, numberOf[what]) };
}

export interface ItemCheckSetup {
  say: ItemSay;
  /** The taxpayer's PAN and Aadhaar, and the verifier's PAN. */
  pan: string;
  aadhaar: string;
  verifierPan: string;
  /** The interest cell of a loan table's rows. */
  loanInterest(s: LoanSection): string;
  /** The 80DDB field whose save refuses a disease named without a user type (where the form prints the message). */
  ddbRefusedOn: 'NameOfSpecDisease80DDB' | 'Section80DDBUsrType';
  params?: Pick<DeductionCheckParams, 'loanWindows' | 'eeLoanCap' | 'eeaStampCap'>;
}

const LOANS: readonly LoanSection[] = ['80E', '80EE', '80EEA', '80EEB'];

/** The fields of 80DD's and 80U's blocks any of which, given, asks for the type of disability (beside an amount above 0). */
const DISABILITY_BLOCKS: ReadonlyArray<{ base: string; fields: readonly string[] }> = [
  { base: S.dd, fields: ['NatureOfDisability', 'DependentType', 'DependentPan', 'DependentAadhaar', 'Form10IAAckNum', 'UDIDNum'] },
  { base: S.u, fields: ['NatureOfDisability', 'Form10IAAckNum', 'UDIDNum'] },
];

/** What the 80DD and 80U rules of `itemChecks` read, for each form's declaration of its reads. */
export const DISABILITY_READS: SectionReads = {
  formula: Object.fromEntries(DISABILITY_BLOCKS.map(({ base }) => [base + 'Form10IAAckNum', [base + 'TypeOfDisability']])),
  checks: Object.fromEntries(
    DISABILITY_BLOCKS.map(({ base, fields }) => [base + 'TypeOfDisability', [...fields, 'DeductionAmount'].map((f) => base + f)]),
  ),
};
const claimOf = (s: string) => DEDUCTION_ITEMS.find((i) => i.section === s)!.claimed;

export function itemChecks(ctx: FormRuleContext, o: ItemCheckSetup): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const { say } = o;
  const p = o.params ?? DEDUCTION_CHECKS_2026_27;
  const out: Record<string, RuleOverrides> = {};

  for (const t of PREMIUM_TABLES) {
    out[t.rows + '.HealthInsAmt'] = { checks: (e) => (num(e.value) <= 0 ? say.error(e.name, 'premium', t.serial) : undefined) };
  }

  // 80DD and 80U: the dependant is not the taxpayer; one Form 10IA each, and only for the first type.
  for (const [id, own, what] of [['DependentPan', o.pan, 'dependentPan'], ['DependentAadhaar', o.aadhaar, 'dependentAadhaar']] as const) {
    const self = (v: unknown) => sameAsTaxpayer(str(v), r.s(own));
    out[S.dd + id] = {
      checks: (e) => (self(e.value) ? say.error(e.name, what) : undefined),
      saveValidation: (e) => (self(e.value) ? say.saveError(e.name, what) : ''),
    };
  }
  for (const [mine, other] of [[S.dd, S.u], [S.u, S.dd]] as const) {
    const same = (v: unknown) => str(v) !== '' && str(v) === r.s(other + 'Form10IAAckNum');
    const firstType = () => r.s(mine + 'TypeOfDisability') === '1';
    out[mine + 'Form10IAAckNum'] = {
      isEditable: firstType,
      isMandatory: firstType,
      // The second type needs no acknowledgement: choosing it clears one.
      Formula: () => (r.s(mine + 'TypeOfDisability') === '2' && stored(ctx, mine + 'Form10IAAckNum') ? FORMULA_DELETE : undefined),
      checks: (e) => (same(e.value) ? say.error(e.name, 'ackSame') : undefined),
      saveValidation: (e) => {
        if (str(e.value) === '') return '';
        if (same(e.value)) return say.saveError(e.name, 'ackSame');
        return r.s(mine + 'TypeOfDisability') === '2' ? say.saveError(e.name, 'ackType') : '';
      },
    };
  }

  for (const { base, fields } of DISABILITY_BLOCKS) {
    out[base + 'TypeOfDisability'] = { isMandatory: () => fields.some((f) => r.s(base + f) !== '') || r.n(base + 'DeductionAmount') > 0 };
  }

  // 80DDB: a disease named without the user type.
  const ddbField = S.ddb + o.ddbRefusedOn;
  const ddbRead = (e: { value: unknown }, f: string) => (f === o.ddbRefusedOn ? str(e.value) : r.s(S.ddb + f));
  out[ddbField] = {
    saveValidation: (e) =>
      ddbRead(e, 'NameOfSpecDisease80DDB') !== '' && ddbRead(e, 'Section80DDBUsrType') === '' ? say.saveError(e.name, 'ddbDetails') : '',
  };

  // 80GG: Form 10BA goes with a rent claimed.
  out[S.gg10BA] = { saveValidation: (e) => (str(e.value) !== '' && r.n(claimOf('80GG')) <= 0 ? say.saveError(e.name, 'gg10BA') : '') };

  // The loan tables: the date in the section's window, a loan above 0 (80EE within its cap), interest above 0.
  for (const s of LOANS) {
    const rows = itemLoanRows(s);
    out[rows + '.DateofLoan'] = { checks: (e) => (loanDateOutside(s, str(e.value), p) ? say.error(e.name, 'loanDate', s) : undefined) };
    out[`${rows}.${o.loanInterest(s)}`] = { checks: (e) => (num(e.value) <= 0 ? say.error(e.name, 'loanInterest', s) : undefined) };
    const refused = (v: unknown) => {
      const why = loanAmountRefusal(s, num(v), p);
      return why === 'notPositive' ? 'loanAmount' : why === 'aboveCap' ? 'loanCap' : undefined;
    };
    const loan = (e: { name: string; value: unknown }) => {
      const why = refused(e.value);
      return why ? say.error(e.name, why, s) : undefined;
    };
    // 80EE's cap says more than the field's own bound, so it is checked before it.
    out[rows + '.TotalLoanAmt'] = s === '80EE' ? { checksFirst: loan } : { checks: loan };
  }
  out[S.stamp] = {
    checksFirst: (e) => {
      if (num(e.value) > 0 && r.rows(itemLoanRows('80EEA')).length === 0) return say.error(e.name, 'stampNoLoan');
      return num(e.value) > p.eeaStampCap ? say.error(e.name, 'stampCap') : undefined;
    },
  };

  // PRAN: asked for once a contribution to the pension scheme is claimed.
  out[S.pranRows + '.PRANNum'] = { isMandatory: () => r.n(claimOf('80CCD1')) > 0 || r.n(claimOf('80CCD1B')) > 0 };

  // 80GGC: cash or other mode in a row, one locking the other; the party once an amount is given; the bank details with the other mode.
  const G = S.ggcRows + '.';
  const cell = (e: { id: string; name: string }, rel: string) => {
    const row = rowPrefix(e.id || e.name, S.ggcRows);
    return row ? r.n(`${row}.ContributionAmountGrp.${rel}`) : 0;
  };
  const cash = (e: { id: string; name: string }) => cell(e, 'DonationAmtCash');
  const other = (e: { id: string; name: string }) => cell(e, 'DonationAmtOtherMode');
  const given = (e: { id: string; name: string }) => cash(e) > 0 || other(e) > 0;
  out[G + 'DonationDate'] = { isMandatory: () => true };
  out[G + 'ContributionAmountGrp.DonationAmtCash'] = { isEditable: (e) => other(e) <= 0, isMandatory: (e) => other(e) <= 0 };
  out[G + 'ContributionAmountGrp.DonationAmtOtherMode'] = { isEditable: (e) => cash(e) <= 0, isMandatory: (e) => cash(e) <= 0 };
  out[G + 'PoliticalPartyName'] = { isEditable: given, isMandatory: given };
  out[G + 'PoliticalPartyPAN'] = {
    isEditable: given,
    isMandatory: given,
    checks: (e) => (isOwnPan(e.value, [r.s(o.pan), r.s(o.verifierPan)]) ? say.error(e.name, 'partySelf') : undefined),
  };
  for (const k of ['TransactionRefNum', 'IFSCCode']) out[G + k] = { isEditable: (e) => other(e) > 0, isMandatory: (e) => other(e) > 0 };
  return { ...out, ...doneeRowRules(ctx, say) };
}

/** 80G's donee rows: cash or other mode, one locking the other (cash asked for in one row at most); the bank details with the other mode. */
function doneeRowRules(ctx: FormRuleContext, say: ItemSay): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const D = S.doneeRows + '.';
  const cell = (e: { id: string; name: string }, rel: string) => {
    const row = rowPrefix(e.id || e.name, S.doneeRows);
    return row ? r.s(`${row}.${rel}`) : '';
  };
  const cash = (e: { id: string; name: string }) => num(cell(e, 'GrpAmt.DonationAmtCash'));
  const other = (e: { id: string; name: string }) => num(cell(e, 'GrpAmt.DonationAmtOtherMode'));
  const byBank = (e: { id: string; name: string }) => other(e) > 0;
  return {
    [D + 'ArnNbr']: { isAvailable: (e) => cell(e, 'DonationType_Dummy1') === '50Y' },
    [D + 'GrpAmt.DonationAmtCash']: {
      isEditable: (e) => other(e) <= 0,
      isMandatory: (e) => {
        const at = rowIndex(e.id || e.name, S.doneeRows);
        const cashElsewhere = r.rows(S.doneeRows).some((x, i) => i !== at && num(rowValue(x, 'GrpAmt.DonationAmtCash')) > 0);
        return other(e) <= 0 && !cashElsewhere;
      },
    },
    [D + 'GrpAmt.DonationAmtOtherMode']: { isEditable: (e) => cash(e) <= 0, isMandatory: (e) => cash(e) <= 0 },
    [D + 'GrpAmt.TransactionRefNum']: { isEditable: byBank, isMandatory: byBank },
    [D + 'GrpAmt.IFSCCode']: {
      isEditable: byBank,
      isMandatory: byBank,
      // An unknown bank code says more than the pattern.
      checksFirst: (e) => (ctx.bankOfIfsc(e.value) === '' ? say.error(e.name, 'ifscBank') : undefined),
    },
  };
}
