// Change and save checks of the donation schedules, over the shared predicates.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, rowIndex } from 'orvane-shared/lib/form-kit/check-kit';
import { num, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import {
  cashAboveLimit, cashTwiceForPan, isOwnPan, panAndArnTwice, panInOtherClass, panInOtherRow,
} from 'orvane-shared/lib/schedules/donations/checks';
import { bankTransferRules, contributionDateRule, doneesOfCell, noAmountOnSave } from 'orvane-shared/lib/schedules/donations/rules';
import { SCHEDULE_DONATIONS, SCHEDULE_VIA_CONTRIBUTION_YEAR } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { DONATION_TEXTS as T } from '../../definition/messages-donations';
import { GEN, type Reader } from '../schedule-via/ids';
import { rowOfCell } from './computations';
import { G80_TABLES, g80Rows, GGA_ROWS, GGC_ROWS } from './ids';

export function donationChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  const isTaxpayers = (v: unknown) => isOwnPan(v, [r.s(GEN.pan), r.s(GEN.verifierPan)]);
  const donees = (e: FieldElement, table: string, cell: 'pan' | 'cash') => doneesOfCell(r, e, table, cell);

  for (const t of G80_TABLES) {
    const rows = g80Rows(t.key);
    const pan = `${rows}.DoneePAN`;
    const cashId = `${rows}.DonationAmtCash`;
    const otherId = `${rows}.DonationAmtOtherMode`;
    const noAmount = T.noAmount(t.cls);
    const bothZero = (e: FieldElement, mine: 'cash' | 'other') => {
      const x = rowOfCell(r, e, rows);
      const c = mine === 'cash' ? num(e.value) : rowNum(x, 'DonationAmtCash');
      const o = mine === 'other' ? num(e.value) : rowNum(x, 'DonationAmtOtherMode');
      return c <= 0 && o <= 0;
    };
    out[pan] = {
      checks: (e) => {
        if (isTaxpayers(e.value)) return m.error(pan, T.doneeIsTaxpayer);
        const d = donees(e, rows, 'pan');
        if (panInOtherClass(d.rows, d.at)) return m.error(pan, T.otherType);
        return t.cls === 'D' && panAndArnTwice(d.rows, d.at) ? m.error(pan, T.sameDonee) : undefined;
      },
      saveValidation: (e) => {
        if (t.cls !== 'D') return '';
        const d = donees(e, rows, 'pan');
        return panAndArnTwice(d.rows, d.at) ? m.saveError(pan, T.sameDoneeSave) : '';
      },
    };
    out[cashId] = {
      isEditable: (e) => rowNum(rowOfCell(r, e, rows), 'DonationAmtOtherMode') <= 0,
      checks: (e) => {
        if (cashAboveLimit(num(e.value), SCHEDULE_DONATIONS.cashLimit)) return m.error(cashId, T.cashLimit);
        const d = donees(e, rows, 'cash');
        return cashTwiceForPan(d.rows, d.at, true) ? m.error(cashId, T.cashTwice) : undefined;
      },
      saveValidation: (e) => (bothZero(e, 'cash') ? m.saveError(cashId, noAmount) : ''),
    };
    out[otherId] = {
      isEditable: (e) => rowNum(rowOfCell(r, e, rows), 'DonationAmtCash') <= 0,
      saveValidation: (e) => (bothZero(e, 'other') ? m.saveError(otherId, noAmount) : ''),
    };
    Object.assign(out, bankTransferRules(ctx, rows, (e) => rowNum(rowOfCell(r, e, rows), 'DonationAmtOtherMode') > 0, T.ifscUnknown));
  }

  const ggaPan = `${GGA_ROWS}.DoneePAN`;
  out[ggaPan] = {
    checks: (e) => {
      if (isTaxpayers(e.value)) return m.error(ggaPan, T.doneeIsTaxpayer);
      return panInOtherRow(r.rows(GGA_ROWS), rowIndex(e.name, GGA_ROWS), e.value) ? m.error(ggaPan, T.ggaTwice) : undefined;
    },
  };
  Object.assign(out, noAmountOnSave(ctx, GGA_ROWS, (e) => rowOfCell(r, e, GGA_ROWS), T.ggaNoAmount));

  const date = `${GGC_ROWS}.DonationDate`;
  out[date] = contributionDateRule(ctx, date, SCHEDULE_VIA_CONTRIBUTION_YEAR, { afterToday: T.ggcAfterToday, outsideYear: T.ggcOutsideYear });
  const party = `${GGC_ROWS}.PoliticalPartyPAN`;
  out[party] = { checks: (e) => (isTaxpayers(e.value) ? m.error(party, T.partyIsTaxpayer) : undefined) };
  const ggcRow = (e: FieldElement) => rowOfCell(r, e, GGC_ROWS);
  const filled = (e: FieldElement) => {
    const x = ggcRow(e);
    return ['DonationDate', 'TransactionRefNum', 'IFSCCode'].some((c) => rowText(x, c) !== '') || rowNum(x, 'DonationAmtCash') > 0 || rowNum(x, 'DonationAmtOtherMode') > 0;
  };
  const hasAmount = (e: FieldElement) => rowNum(ggcRow(e), 'DonationAmtCash') > 0 || rowNum(ggcRow(e), 'DonationAmtOtherMode') > 0;
  Object.assign(out, bankTransferRules(ctx, GGC_ROWS, (e) => rowNum(ggcRow(e), 'DonationAmtOtherMode') > 0, T.ggcIfsc));
  out[`${GGC_ROWS}.PoliticalPartyName`] = { isMandatory: hasAmount };
  out[party].isMandatory = hasAmount;
  for (const [cell, theirs, text] of [['DonationAmtCash', 'DonationAmtOtherMode', T.ggcNoAmountCash], ['DonationAmtOtherMode', 'DonationAmtCash', T.ggcNoAmountOther]] as const) {
    const id = `${GGC_ROWS}.${cell}`;
    const open = (e: FieldElement) => rowNum(ggcRow(e), theirs) <= 0;
    out[id] = {
      isEditable: open,
      isMandatory: (e) => open(e) && filled(e),
      saveValidation: (e) => (num(e.value) <= 0 && rowNum(ggcRow(e), theirs) <= 0 ? m.saveError(id, text) : ''),
    };
  }
  return out;
}
