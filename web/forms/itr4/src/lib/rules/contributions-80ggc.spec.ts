// Schedule 80GGC's row checks and 80GG's Form 10BA acknowledgement on the form.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { DONATION_MESSAGES as M } from '../definition/donation-messages';
import { at, el, incomePass, OLD, tableText, type Inputs } from './income-testing';
import { ID } from './personal-information.ids';
import { B4 } from './other-sources.ids';
import { itemOf, VIA } from './deductions.ids';
import { GGC } from './contributions-80ggc.rules';

const income = { [B4.rows]: [{ Grp3: { OthSrcNatureDesc: 'OTH', OthSrcOthAmount: 500000, OthSrcOthNatOfInc: 'x' } }] };
const pass = (inputs: Inputs) => incomePass({ [ID.dob]: '1990-01-01', [ID.employerCategory]: 'OTH', [ID.pan]: 'ABCPE1234F', ...OLD, ...income, ...inputs });
const gift = (more: object) => ({ DonationDate: '2025-06-01', PoliticalPartyName: 'P', PoliticalPartyPAN: 'AAAPP1234Q', ...more });
const cell = (rel: string) => `${GGC.rows}.0.${rel}`;
const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+\./g, '.'))!;
/** The text of the field's change check, else its save check, for its stored value. */
const message = (e: FormEngine, id: string) => {
  const r = rule(e, id);
  return tableText(r.changeValidation(el(id, at(e, id)))[0] || r.saveValidation(el(id, at(e, id))));
};
const DATE = M[GGC.date]!;

describe('80GGC rows', () => {
  it.each([
    ['2025-04-01', ''],
    ['2026-03-31', ''],
    ['2025-03-31', DATE.v![0]],
    ['2026-04-01', DATE.v![1]],
  ])('a contribution on %s', (date, want) => {
    const e = pass({ [GGC.rows]: [gift({ DonationDate: date, ContributionAmountGrp: { DonationAmtOtherMode: 10 }, TransactionRefNum: 'R', IFSCCode: 'SBIN0001234' })] });
    expect(message(e, cell('DonationDate'))).toBe(want);
  });

  it('cash locks the other mode and empties the bank details; the other mode locks the cash', () => {
    const e = pass({ [GGC.rows]: [gift({ ContributionAmountGrp: { DonationAmtCash: 500 }, TransactionRefNum: 'R', IFSCCode: 'SBIN0001234' })] });
    expect([at(e, cell('TransactionRefNum')), at(e, cell('IFSCCode'))]).toEqual(['', '']);
    expect(rule(e, GGC.other).isEditable(el(cell('ContributionAmountGrp.DonationAmtOtherMode'), ''))).toBe(false);
    expect(rule(e, GGC.ifsc).isMandatory(el(cell('IFSCCode'), ''))).toBe(false);
    const o = pass({ [GGC.rows]: [gift({ ContributionAmountGrp: { DonationAmtOtherMode: 500 }, TransactionRefNum: 'R' })] });
    expect(rule(o, GGC.cash).isEditable(el(cell('ContributionAmountGrp.DonationAmtCash'), ''))).toBe(false);
    expect([rule(o, GGC.ifsc).isMandatory(el(cell('IFSCCode'), '')), rule(o, GGC.reference).isMandatory(el(cell('TransactionRefNum'), ''))]).toEqual([true, true]);
  });

  it('a row without amounts loses the party and asks for an amount', () => {
    const e = pass({ [GGC.rows]: [gift({})] });
    expect([at(e, cell('PoliticalPartyName')), at(e, cell('PoliticalPartyPAN'))]).toEqual(['', '']);
    expect([rule(e, GGC.cash).isMandatory(el(cell('ContributionAmountGrp.DonationAmtCash'), '')), rule(e, GGC.other).isMandatory(el(cell('ContributionAmountGrp.DonationAmtOtherMode'), ''))]).toEqual([true, true]);
  });

  it.each([
    ['the taxpayer\'s PAN', { [ID.pan]: 'AAAPP1234Q' }, M[GGC.partyPan]!.v![0]],
    ['the verification PAN', { 'Verification.Declaration.AssesseeVerPAN': 'AAAPP1234Q' }, M[GGC.partyPan]!.v![0]],
    ['another PAN', {}, ''],
  ])('a party PAN equal to %s', (_, more, want) => {
    const e = pass({ ...more, [GGC.rows]: [gift({ ContributionAmountGrp: { DonationAmtCash: 500 } })] });
    expect(message(e, cell('PoliticalPartyPAN'))).toBe(want);
  });
});

describe('80GG Form 10BA', () => {
  const ACK = VIA + 'Sec80GG.Form10BAAckNum';
  const T = M[ACK]!;
  it.each([
    ['rent 0 with an acknowledgement', 0, '123456789012345', T.v![0]],
    ['rent 5,000 with one', 5000, '123456789012345', ''],
    ['a 14-digit acknowledgement', 5000, '12345678901234', T.b![3]],
  ])('%s', (_, rent, ack, want) => {
    expect(message(pass({ [itemOf('80GG').claimed]: rent, [ACK]: ack }), ACK)).toBe(want);
  });

  it('is mandatory while rent is paid', () => {
    const mandatory = (rent: number) => rule(pass({ [itemOf('80GG').claimed]: rent }), ACK).isMandatory(el(ACK, ''));
    expect([mandatory(5000), mandatory(0)]).toEqual([true, false]);
  });
});
