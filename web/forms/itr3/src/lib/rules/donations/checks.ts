// Change and save checks, editability and mandatory cells of the donation schedules, over
// the shared predicates.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { messagesOf, rowIndex } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { rowNum, rowText, type Row } from '../../../../../../shared/src/lib/form-kit/values';
import {
  cashAboveLimit, cashTwiceForPan, contributionDateRefusal, EXEMPT_DONEE_PAN, firstOtherRowWithPan, panInOtherClass, sameDoneeInClass, type DoneeRow,
} from '../../../../../../shared/src/lib/schedules/donations/checks';
import { ITR3_CONTRIBUTION_YEAR, ITR3_DONATIONS } from '../../../../../../shared/src/lib/schedules/itr3-donation-params';
import type { Reader } from '../chapter-via/ids';
import { bankDetailsStand, cash, other, rowOfCell } from './computations';
import { G80_TABLES, g80Rows, GGA_ROWS, GGC_ROWS, OWN_PANS, RA_ROWS, type TableLetter } from './ids';
import { DONATION_TEXTS as T } from './texts';

type Verdict = ReturnType<ReturnType<typeof messagesOf>['error']>;

export function donationChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  const upper = (v: unknown) => str(v).toUpperCase();
  const isTaxpayers = (v: unknown) => upper(v) !== '' && (upper(v) === upper(r.s(OWN_PANS.pan)) || upper(v) === upper(r.s(OWN_PANS.verifier)));
  /** Every 80G row with its class; the checked cell's row takes the value being checked. */
  const donees = (e: FieldElement, table: string, cell: 'pan' | 'cash'): { rows: DoneeRow[]; at: number } => {
    const rows: DoneeRow[] = [];
    let at = -1;
    const i = rowIndex(e.name, table);
    for (const t of G80_TABLES) {
      r.rows(g80Rows(t.key)).forEach((x, j) => {
        const row: DoneeRow = { class: t.letter, pan: rowText(x, 'DoneePAN'), arn: rowText(x, 'ArnNbr'), cash: cash(x) };
        if (g80Rows(t.key) === table && j === i) {
          at = rows.length;
          if (cell === 'pan') row.pan = str(e.value);
          else row.cash = num(e.value);
        }
        rows.push(row);
      });
    }
    // A row not stored yet is checked as the page holds it.
    if (at < 0) {
      const x = rowOfCell(r, e, table);
      const letter = G80_TABLES.find((t) => g80Rows(t.key) === table)?.letter ?? '';
      at = rows.push({ class: letter, pan: cell === 'pan' ? str(e.value) : rowText(x, 'DoneePAN'), arn: rowText(x, 'ArnNbr'), cash: cell === 'cash' ? num(e.value) : cash(x) }) - 1;
    }
    return { rows, at };
  };

  for (const t of G80_TABLES) {
    const rows = g80Rows(t.key);
    const pan = `${rows}.DoneePAN`;
    const cashId = `${rows}.DonationAmtCash`;
    const otherId = `${rows}.DonationAmtOtherMode`;
    const row = (e: FieldElement) => rowOfCell(r, e, rows);
    const panVerdict = (e: FieldElement, letter: TableLetter): Verdict | undefined => {
      if (isTaxpayers(e.value)) return m.error(pan, T.doneeIsTaxpayer);
      const d = donees(e, rows, 'pan');
      const elsewhere = panInOtherClass(d.rows, d.at, EXEMPT_DONEE_PAN);
      if (letter !== 'D') {
        // The same donee given cash twice in the table, the exempt fund's PAN included.
        if (cashTwiceForPan(d.rows, d.at, true, '')) return m.error(pan, T.cashOnce);
        return elsewhere ? m.error(pan, T.otherBlock) : undefined;
      }
      const scan = sameDoneeInClass(d.rows, d.at);
      if (scan === 'sameArn') return m.error(pan, T.sameDonee);
      if (scan === 'cashTwice') return m.error(pan, T.cashOnce);
      return elsewhere ? m.error(pan, T.otherBlock) : undefined;
    };
    out[pan] = {
      checks: (e) => panVerdict(e, t.letter),
      saveValidation: (e) => panVerdict(e, t.letter)?.[0] ?? '',
    };
    const bothZero = (e: FieldElement, mine: 'cash' | 'other') => {
      const x = row(e);
      return (mine === 'cash' ? num(e.value) : cash(x)) <= 0 && (mine === 'other' ? num(e.value) : other(x)) <= 0;
    };
    out[cashId] = {
      isEditable: (e) => other(row(e)) <= 0,
      checks: (e) => {
        if (bothZero(e, 'cash')) return m.error(cashId, T.cashMissing(t.letter));
        if (cashAboveLimit(num(e.value), ITR3_DONATIONS.cashLimit)) return m.error(cashId, T.cashLimit);
        // Only the first other row of the table with the donee's PAN is looked at.
        const d = donees(e, rows, 'cash');
        const own = d.rows.map((x, j) => ({ x, j })).filter(({ x }) => x.class === t.letter);
        const at = own.findIndex(({ j }) => j === d.at);
        const first = firstOtherRowWithPan(own.map(({ x }) => x), at);
        return first >= 0 && num(e.value) > 0 && (own[first]!.x.cash ?? 0) > 0 ? m.error(cashId, T.cashTwice) : undefined;
      },
      saveValidation: (e) => (bothZero(e, 'cash') ? m.saveError(cashId, T.cashMissing(t.letter)) : ''),
    };
    out[otherId] = {
      isEditable: (e) => cash(row(e)) <= 0,
      checks: (e) => (bothZero(e, 'other') ? m.error(otherId, T.noAmount(t.letter)) : undefined),
      saveValidation: (e) => (bothZero(e, 'other') ? m.saveError(otherId, T.noAmount(t.letter)) : ''),
    };
    const byBank = (e: FieldElement) => bankDetailsStand(row(e));
    out[`${rows}.TransactionRefNum`] = { isEditable: byBank, isMandatory: byBank };
    const ifsc = `${rows}.IFSCCode`;
    out[ifsc] = { isEditable: byBank, isMandatory: byBank, checks: (e) => (ctx.bankOfIfsc(e.value) === '' ? m.error(ifsc, T.ifscUnknown) : undefined) };
  }

  const ggaPan = `${GGA_ROWS}.DoneePAN`;
  out[ggaPan] = {
    checks: (e) => {
      if (isTaxpayers(e.value)) return m.error(ggaPan, T.doneeIsTaxpayer);
      const i = rowIndex(e.name, GGA_ROWS);
      return upper(e.value) !== '' && r.rows(GGA_ROWS).some((x, j) => j !== i && upper(rowText(x, 'DoneePAN')) === upper(e.value)) ? m.error(ggaPan, T.ggaTwice) : undefined;
    },
  };
  const noAmountOnSave = (rows: string, text: string) => {
    for (const [cell, theirs] of [['DonationAmtCash', 'DonationAmtOtherMode'], ['DonationAmtOtherMode', 'DonationAmtCash']] as const) {
      const id = `${rows}.${cell}`;
      out[id] = { saveValidation: (e) => (num(e.value) <= 0 && rowNum(rowOfCell(r, e, rows), theirs) <= 0 ? m.saveError(id, text) : '') };
    }
  };
  noAmountOnSave(GGA_ROWS, T.ggaNoAmount);
  noAmountOnSave(RA_ROWS, T.raNoAmount);
  const raPan = `${RA_ROWS}.DoneePAN`;
  out[raPan] = { checks: (e) => (isTaxpayers(e.value) ? m.error(raPan, T.doneeIsTaxpayer) : undefined) };

  Object.assign(out, contributionChecks(ctx, r, m, isTaxpayers));
  return out;
}

/** Schedule 80GGC: cash and other mode lock each other, the bank details follow other mode. */
function contributionChecks(ctx: FormRuleContext, r: Reader, m: ReturnType<typeof messagesOf>, isTaxpayers: (v: unknown) => boolean): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const row = (e: FieldElement): Row => rowOfCell(r, e, GGC_ROWS);
  const bankTyped = (x: Row) => rowText(x, 'TransactionRefNum') !== '' || rowText(x, 'IFSCCode') !== '';
  const hasAmount = (e: FieldElement) => cash(row(e)) > 0 || other(row(e)) > 0;
  const filled = (e: FieldElement) => {
    const x = row(e);
    return hasAmount(e) || bankTyped(x) || rowNum(x, 'DonationAmt') > 0 || rowNum(x, 'EligibleDonationAmt') > 0;
  };
  const byBank = (e: FieldElement) => other(row(e)) > 0;

  const date = `${GGC_ROWS}.DonationDate`;
  out[date] = {
    isMandatory: filled,
    checks: (e) => {
      const why = contributionDateRefusal(str(e.value), str(ctx.globals.get('systemDate')), ITR3_CONTRIBUTION_YEAR);
      return why === 'afterToday' ? m.error(date, T.ggcAfterToday) : why === 'outsideYear' ? m.error(date, T.ggcOutsideYear) : undefined;
    },
  };
  const cashId = `${GGC_ROWS}.DonationAmtCash`;
  out[cashId] = {
    isEditable: (e) => other(row(e)) <= 0 && !bankTyped(row(e)),
    isMandatory: (e) => other(row(e)) <= 0 && filled(e),
  };
  const otherId = `${GGC_ROWS}.DonationAmtOtherMode`;
  const bothZero = (e: FieldElement) => num(e.value) <= 0 && cash(row(e)) <= 0;
  out[otherId] = {
    isEditable: (e) => cash(row(e)) <= 0,
    isMandatory: (e) => cash(row(e)) <= 0 && filled(e),
    checks: (e) => (bothZero(e) ? m.error(otherId, T.ggcNoAmount) : undefined),
    saveValidation: (e) => (bothZero(e) ? m.saveError(otherId, T.ggcNoAmount) : ''),
  };
  const ifsc = `${GGC_ROWS}.IFSCCode`;
  out[ifsc] = { isEditable: byBank, isMandatory: byBank, checks: (e) => (ctx.bankOfIfsc(e.value) === '' ? m.error(ifsc, T.ggcIfscUnknown) : undefined) };
  out[`${GGC_ROWS}.TransactionRefNum`] = { isEditable: byBank, isMandatory: byBank };
  out[`${GGC_ROWS}.PoliticalPartyName`] = { isMandatory: hasAmount };
  const party = `${GGC_ROWS}.PoliticalPartyPAN`;
  out[party] = { isMandatory: hasAmount, checks: (e) => (isTaxpayers(e.value) ? m.error(party, T.partyIsTaxpayer) : undefined) };
  return out;
}
