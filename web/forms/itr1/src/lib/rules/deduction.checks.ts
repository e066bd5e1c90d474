// Change and save checks of the deductions section and its donation
// schedules: 80D premiums, 80DD and 80U, 80DDB, 80GG, the loan tables of
// 80E to 80EEB and their tie to the 24(b) loans, 80G, 80GGA and 80GGC; and
// the relief under section 89.
import { EXEMPT_DONEE_PAN, loansMatch24b } from 'orvane-shared';
import type { LoanSection } from 'orvane-shared/lib/schedules/deductions/checks';
import { DISABILITY_READS, itemChecks, sayByText, type ItemRefusal } from 'orvane-shared/lib/schedules/deductions/schedule-via/item-checks';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { ID } from './ids';
import { DONATION_IDS, SECTION_FIELDS } from './deduction-rules';
import { TYPED_CLAIMS } from './claims';
import { keepWithDraft } from 'orvane-shared/lib/engine/kept-values';
import { T } from './check-texts';
import { mergeAll, messagesOf, readers, rowIndex, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowValue as valueAt } from 'orvane-shared/lib/form-kit/values';

const V = ID.via;
const PAN = 'Personal_Information.Profile.PAN';
const AADHAAR = 'Personal_Information.Profile.AadhaarCardNo';
const VERIFIER_PAN = 'Verification.Declaration.AssesseeVerPAN';
/** A donee PAN that may appear in several rows and types (a fund the form lists by this PAN). */
export const SHARED_DONEE_PAN = EXEMPT_DONEE_PAN;
const G80 = DONATION_IDS.g80Rows + '.';
const GGA = DONATION_IDS.ggaRows + '.';
const GGC = DONATION_IDS.ggcRows + '.';
const DD = V + 'Sec80DD.Schedule80DD.';
const U = V + 'Sec80U.Schedule80U.';
const HP_LOANS = 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls';
const HP_INTEREST = 'Rentdetails.ScheduleUs24B.TotalInterestUs24B';
const PRAN_ROWS = V + 'PRANNum.PRANNumDtls';

const loanTable = (s: string) => `${V}Sec${s}.Schedule${s}.Schedule${s}Dtls`;
/** The shared item checks' messages in ITR-1's words: the loan tables' by section. */
type LoanRefusal = 'loanDate' | 'loanAmount' | 'loanCap' | 'loanInterest';
const LOAN_TEXTS: Record<LoanRefusal, Record<LoanSection, string>> = {
  loanDate: { '80E': T.eLoanDate, '80EE': T.eeLoanDate, '80EEA': T.eeaLoanDate, '80EEB': T.eebLoanDate },
  loanAmount: { '80E': T.eLoan, '80EE': T.eeLoan, '80EEA': T.eeaLoan, '80EEB': T.eebLoan },
  loanCap: { '80E': T.eeLoanCap, '80EE': T.eeLoanCap, '80EEA': T.eeLoanCap, '80EEB': T.eeLoanCap },
  loanInterest: { '80E': T.eInterest, '80EE': T.eeInterest, '80EEA': T.eeaInterest, '80EEB': T.eebInterest },
};
const ITEM_TEXT: Record<Exclude<ItemRefusal, LoanRefusal | 'premium'>, keyof typeof T> = {
  dependentPan: 'dependentPan', dependentAadhaar: 'dependentAadhaar', ackSame: 'ack10IASame', ackType: 'ack10IAType',
  ddbDetails: 'ddbDetails', gg10BA: 'gg10BA', stampCap: 'stampCap', stampNoLoan: 'stampNoLoan', partySelf: 'partySelf', ifscBank: 'ifscBank',
};
/** ITR-1's text of a shared item check's refusal (`of`: the loan section or the premium table's serial). */
export function itemText(what: ItemRefusal, of?: string): string {
  if (what === 'premium') return T.premium(of ?? '');
  if (what in LOAN_TEXTS) return LOAN_TEXTS[what as LoanRefusal][of as LoanSection];
  return T[ITEM_TEXT[what as keyof typeof ITEM_TEXT]] as string;
}

export const DEDUCTION_CHECK_READS: Record<string, readonly string[]> = {
  [DD + 'DependentPan']: [PAN],
  [DD + 'DependentAadhaar']: [AADHAAR],
  [DD + 'Form10IAAckNum']: [U + 'Form10IAAckNum', DD + 'TypeOfDisability'],
  [U + 'Form10IAAckNum']: [DD + 'Form10IAAckNum', U + 'TypeOfDisability'],
  [V + 'Sec80DDB.NameOfSpecDisease80DDB']: [V + 'Sec80DDB.Section80DDBUsrType'],
  [V + 'Sec80GG.UsrSection80GG']: [ID.allowances + '.SalNatureDesc'],
  [V + 'Sec80GG.Form10BAAckNum']: [V + 'Sec80GG.UsrSection80GG'],
  [V + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal']: [loanTable('80EEA')],
  ...Object.fromEntries(
    (['80EE', '80EEA'] as const).map((s) => [
      `${V}Sec${s}.Schedule${s}.TotalInterestPaid`,
      [ID.properties + '.' + HP_INTEREST, loanTable(s === '80EE' ? '80EEA' : '80EE')],
    ]),
  ),
  [G80 + 'DoneePAN']: [PAN, VERIFIER_PAN, G80 + 'DonationType_Dummy1', G80 + 'ArnNbr'],
  [G80 + 'GrpAmt.DonationAmtCash']: [G80 + 'DoneePAN', G80 + 'GrpAmt.DonationAmtOtherMode'],
  [G80 + 'GrpAmt.DonationAmt']: [G80 + 'GrpAmt.DonationAmtCash', G80 + 'GrpAmt.DonationAmtOtherMode'],
  [GGA + 'DoneePAN']: [PAN, VERIFIER_PAN],
  [GGA + 'Grp2.DonationAmtCash']: [GGA + 'Grp2.DonationAmtOtherMode'],
  [GGA + 'Grp2.DonationAmtOtherMode']: [GGA + 'Grp2.DonationAmtCash'],
  [GGC + 'PoliticalPartyPAN']: [PAN, VERIFIER_PAN, GGC + 'ContributionAmountGrp.DonationAmtCash', GGC + 'ContributionAmountGrp.DonationAmtOtherMode'],
  [GGC + 'PoliticalPartyName']: [GGC + 'ContributionAmountGrp.DonationAmtCash', GGC + 'ContributionAmountGrp.DonationAmtOtherMode'],
  [GGC + 'TransactionRefNum']: [GGC + 'ContributionAmountGrp.DonationAmtCash', GGC + 'ContributionAmountGrp.DonationAmtOtherMode'],
  [GGC + 'IFSCCode']: [GGC + 'ContributionAmountGrp.DonationAmtCash', GGC + 'ContributionAmountGrp.DonationAmtOtherMode'],
  [GGC + 'ContributionAmountGrp.DonationAmtCash']: [GGC + 'ContributionAmountGrp.DonationAmtOtherMode'],
  [GGC + 'ContributionAmountGrp.DonationAmtOtherMode']: [GGC + 'ContributionAmountGrp.DonationAmtCash'],
  [G80 + 'ArnNbr']: [G80 + 'DonationType_Dummy1'],
  [G80 + 'GrpAmt.DonationAmtOtherMode']: [G80 + 'GrpAmt.DonationAmtCash'],
  [G80 + 'GrpAmt.TransactionRefNum']: [G80 + 'GrpAmt.DonationAmtOtherMode'],
  [G80 + 'GrpAmt.IFSCCode']: [G80 + 'GrpAmt.DonationAmtOtherMode'],
  [PRAN_ROWS]: [V + 'Sec80CCD1.UsrSection80CCDEmployeeOrSE', V + 'Sec80CCD1B.UsrSection80CCD1B'],
  [PRAN_ROWS + '.PRANNum']: [V + 'Sec80CCD1.UsrSection80CCDEmployeeOrSE', V + 'Sec80CCD1B.UsrSection80CCD1B'],
};

// The 80DD and 80U acknowledgement that the type of disability clears, and the type asked once the block is filled.
declareReads('ITR1', DISABILITY_READS);

export function deductionChecks(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  const out: Record<string, RuleOverrides> = {};
  const isSelf = (pan: string) => pan !== '' && (pan === s(PAN) || pan === s(VERIFIER_PAN));

  // 80GG beside a house rent allowance.
  out[V + 'Sec80GG.UsrSection80GG'] = {
    checks: (e) =>
      num(e.value) > 0 && rows(ID.allowances).some((r) => str(r['SalNatureDesc']) === '10(13A)') ? m.warning(e.name, T.ggHra) : undefined,
  };
  // 80EE and 80EEA come after the 24(b) limit: the same loans as in house property.
  for (const [own, other, same, plain] of [
    ['80EE', '80EEA', T.ee24bSame, T.ee24b],
    ['80EEA', '80EE', T.eea24bSame, T.eea24b],
  ] as const) {
    const properties = () => rows(ID.properties);
    const with24b = () => properties().filter((p) => num(valueAt(p, HP_INTEREST)) > 0);
    out[`${V}Sec${own}.Schedule${own}.TotalInterestPaid`] = {
      checks: (e) => (num(e.value) > 0 && with24b().length === 0 ? m.error(e.name, plain) : undefined),
      saveValidation: (e) => {
        const mine = rows(loanTable(own));
        if (rows(loanTable(other)).length > 0 || mine.length === 0) return '';
        if (with24b().length === 0) return m.saveError(e.name, plain);
        const hpLoans = properties().flatMap((p) => {
          const l = valueAt(p, HP_LOANS);
          return Array.isArray(l) ? (l as Array<Record<string, unknown>>) : [];
        });
        // ITR-1 ties every loan, attribute by attribute, to some 24(b) loan.
        return loansMatch24b(mine, hpLoans, 'everyRow') ? '' : m.saveError(e.name, same);
      },
    };
  }

  // 80G: each donee once per type (and per ARN for 50Y); cash once per donee.
  out[G80 + 'DoneePAN'] = {
    checks: (e) => {
      const pan = str(e.value);
      if (isSelf(pan)) return m.error(e.name, T.doneeSelf);
      if (pan === SHARED_DONEE_PAN) return undefined;
      const at = rowIndex(e.name, DONATION_IDS.g80Rows);
      const list = rows(DONATION_IDS.g80Rows);
      const mine = list[at] ?? {};
      const type = str(mine['DonationType_Dummy1']);
      const others = list.filter((r, i) => i !== at && str(r['DoneePAN']) === pan);
      if (type === '50Y') {
        return others.some((r) => str(r['ArnNbr']) === str(mine['ArnNbr'])) ? m.error(e.name, T.doneeArn) : undefined;
      }
      return others.some((r) => str(r['DonationType_Dummy1']) !== type) ? m.error(e.name, T.doneeType) : undefined;
    },
  };
  const cashOf = (r: Record<string, unknown>) => num(valueAt(r, 'GrpAmt.DonationAmtCash'));
  out[G80 + 'GrpAmt.DonationAmtCash'] = {
    checks: (e) => {
      if (num(e.value) <= 0) return undefined;
      const at = rowIndex(e.name, DONATION_IDS.g80Rows);
      const list = rows(DONATION_IDS.g80Rows);
      const pan = str(list[at]?.['DoneePAN']);
      if (pan === '' || pan === SHARED_DONEE_PAN) return undefined;
      return list.some((r, i) => i !== at && str(r['DoneePAN']) === pan && cashOf(r) > 0) ? m.error(e.name, T.doneeCash) : undefined;
    },
  };
  out[G80 + 'GrpAmt.DonationAmt'] = {
    saveValidation: (e) => {
      const row = rowPrefix(e.name, DONATION_IDS.g80Rows);
      if (!row) return '';
      return n(`${row}.GrpAmt.DonationAmtCash`) === 0 && n(`${row}.GrpAmt.DonationAmtOtherMode`) === 0 ? m.saveError(e.name, T.donationNone) : '';
    },
  };

  // 80GGA.
  out[GGA + 'DoneePAN'] = {
    checks: (e) => {
      const pan = str(e.value);
      if (isSelf(pan)) return m.error(e.name, T.doneeSelf);
      const at = rowIndex(e.name, DONATION_IDS.ggaRows);
      return rows(DONATION_IDS.ggaRows).some((r, i) => i !== at && str(r['DoneePAN']) === pan) ? m.error(e.name, T.ggaDoneeTwice) : undefined;
    },
  };
  for (const [own, other] of [['DonationAmtCash', 'DonationAmtOtherMode'], ['DonationAmtOtherMode', 'DonationAmtCash']] as const) {
    out[GGA + 'Grp2.' + own] = {
      checks: (e) => {
        const row = rowPrefix(e.name, DONATION_IDS.ggaRows);
        return row && num(e.value) === 0 && n(`${row}.Grp2.${other}`) === 0 ? m.error(e.name, T.donationNone) : undefined;
      },
    };
  }
  // The donee rows' cash-or-other-mode lock and bank details are the shared item checks'; ITR-1's form asks for 50Y's reference.
  const g80Type = (e: { id: string; name: string }) => {
    const row = rowPrefix(e.id || e.name, DONATION_IDS.g80Rows);
    return row ? s(`${row}.DonationType_Dummy1`) : '';
  };
  out[G80 + 'ArnNbr'] = { isMandatory: (e) => g80Type(e) === '50Y' };
  for (const k of ['RelevantClauseUndrDedClaimed', 'NameOfDonee', 'DoneePAN', 'AddressDetail.AddrDetail', 'AddressDetail.CityOrTownOrDistrict',
    'AddressDetail.StateCode', 'AddressDetail.PinCode', 'Grp2.DonationAmtCash', 'Grp2.DonationAmtOtherMode']) {
    out[GGA + k] = { ...out[GGA + k], isMandatory: () => true };
  }
  // A typed claim is remembered on save, to come back after its section was hidden (claims.ts).
  const remember = (key: string) => ({ saveValidation: (e: { value: string }) => (ctx.globals.set(key, num(e.value)), '') });
  for (const [section, key] of TYPED_CLAIMS) out[SECTION_FIELDS[section].claimed] = remember(key);
  // The remembered claims (and the pre-filled figures of the table claims) go with the draft.
  keepWithDraft([...TYPED_CLAIMS.map(([, key]) => key), 'Sec80C', 'Sec80CCC', 'Sec80E']);
  out[SECTION_FIELDS['80CCC'].claimed] = remember('Sec80CCC');

  // PRAN: its rows shown once a contribution to the pension scheme is claimed.
  out[PRAN_ROWS] = { isAvailable: () => n(V + 'Sec80CCD1.UsrSection80CCDEmployeeOrSE') > 0 || n(V + 'Sec80CCD1B.UsrSection80CCD1B') > 0 };

  out[ID.relief89] = { checks: (e) => (num(e.value) > 0 ? m.warning(e.name, 'Please ensure to submit Form 10E.') : undefined) };
  return mergeAll(itemChecks(ctx, {
    say: sayByText(ctx, itemText),
    pan: PAN, aadhaar: AADHAAR, verifierPan: VERIFIER_PAN,
    loanInterest: () => 'InterestPaid',
    // ITR-1's form prints the missing user type beside the disease.
    ddbRefusedOn: 'NameOfSpecDisease80DDB',
  }), out);
}
