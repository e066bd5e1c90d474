// Change and save checks, editability and mandatory cells of the donation schedules, over
// the shared predicates.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowText, type Row } from 'orvane-shared/lib/form-kit/values';
import {
  cashAboveLimit, cashTwiceForPan, EXEMPT_DONEE_PAN, firstOtherRowWithPan, isOwnPan, panInOtherClass, panInOtherRow, sameDoneeInClass,
} from 'orvane-shared/lib/schedules/donations/checks';
import { bankTransferRules, contributionDateRule, doneesOfCell, noAmountOnSave } from 'orvane-shared/lib/schedules/donations/rules';
import { SCHEDULE_VIA_CONTRIBUTION_YEAR } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { DONATIONS } from './record';
import type { Reader } from '../chapter-via/ids';
import { bankDetailsStand, cash, other, rowOfCell } from './computations';
import { G80_TABLES, g80Rows, GGA_ROWS, GGC_ROWS, OWN_PANS, RA_ROWS, type TableLetter } from './ids';
import { DONATION_TEXTS as T } from './texts';

type Verdict = ReturnType<ReturnType<typeof messagesOf>['error']>;

export function donationChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  const isTaxpayers = (v: unknown) => isOwnPan(v, [r.s(OWN_PANS.pan), r.s(OWN_PANS.verifier)]);
  /** A row not stored yet is taken as the page holds it. */
  const donees = (e: FieldElement, table: string, cell: 'pan' | 'cash') => doneesOfCell(r, e, table, cell, rowOfCell(r, e, table));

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
      checks: (e) => panVerdict(e, t.cls),
      saveValidation: (e) => panVerdict(e, t.cls)?.[0] ?? '',
    };
    const bothZero = (e: FieldElement, mine: 'cash' | 'other') => {
      const x = row(e);
      return (mine === 'cash' ? num(e.value) : cash(x)) <= 0 && (mine === 'other' ? num(e.value) : other(x)) <= 0;
    };
    out[cashId] = {
      isEditable: (e) => other(row(e)) <= 0,
      checks: (e) => {
        if (bothZero(e, 'cash')) return m.error(cashId, T.cashMissing(t.cls));
        if (cashAboveLimit(num(e.value), DONATIONS.cashLimit)) return m.error(cashId, T.cashLimit);
        // Only the first other row of the table with the donee's PAN is looked at.
        const d = donees(e, rows, 'cash');
        const own = d.rows.map((x, j) => ({ x, j })).filter(({ x }) => x.class === t.cls);
        const at = own.findIndex(({ j }) => j === d.at);
        const first = firstOtherRowWithPan(own.map(({ x }) => x), at);
        return first >= 0 && num(e.value) > 0 && (own[first]!.x.cash ?? 0) > 0 ? m.error(cashId, T.cashTwice) : undefined;
      },
      saveValidation: (e) => (bothZero(e, 'cash') ? m.saveError(cashId, T.cashMissing(t.cls)) : ''),
    };
    out[otherId] = {
      isEditable: (e) => cash(row(e)) <= 0,
      checks: (e) => (bothZero(e, 'other') ? m.error(otherId, T.noAmount(t.cls)) : undefined),
      saveValidation: (e) => (bothZero(e, 'other') ? m.saveError(otherId, T.noAmount(t.cls)) : ''),
    };
    Object.assign(out, bankTransferRules(ctx, rows, (e) => bankDetailsStand(row(e)), T.ifscUnknown));
  }

  const ggaPan = `${GGA_ROWS}.DoneePAN`;
  out[ggaPan] = {
    checks: (e) => {
      if (isTaxpayers(e.value)) return m.error(ggaPan, T.doneeIsTaxpayer);
      return panInOtherRow(r.rows(GGA_ROWS), rowIndex(e.name, GGA_ROWS), e.value) ? m.error(ggaPan, T.ggaTwice) : undefined;
    },
  };
  for (const [rows, text] of [[GGA_ROWS, T.ggaNoAmount], [RA_ROWS, T.raNoAmount]] as const) {
    Object.assign(out, noAmountOnSave(ctx, rows, (e) => rowOfCell(r, e, rows), text));
  }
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
  out[date] = { isMandatory: filled, ...contributionDateRule(ctx, date, SCHEDULE_VIA_CONTRIBUTION_YEAR, { afterToday: T.ggcAfterToday, outsideYear: T.ggcOutsideYear }) };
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
  Object.assign(out, bankTransferRules(ctx, GGC_ROWS, byBank, T.ggcIfscUnknown));
  out[`${GGC_ROWS}.PoliticalPartyName`] = { isMandatory: hasAmount };
  const party = `${GGC_ROWS}.PoliticalPartyPAN`;
  out[party] = { isMandatory: hasAmount, checks: (e) => (isTaxpayers(e.value) ? m.error(party, T.partyIsTaxpayer) : undefined) };
  return out;
}
