// ITR-4's checks of the Chapter VI-A items over the shared item checks (its message numbers and
// ids given): the PRAN asked for by the whole-return check, the 80CCD(2) and 80TTA warnings,
// schedule 80D's flags and check-ups, what 80DD, 80U and 80DDB ask for, and the tie of 80EE and
// 80EEA to the 24(b) loans.
import { getError } from 'orvane-shared/lib/engine/messages';
import { err, num, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { checkUpsExceed, loansMatch24b } from 'orvane-shared/lib/schedules/deductions/checks';
import { CHAPTER_VIA_2026_27, DEDUCTION_CHECKS_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { itemChecks, sayByNumber } from 'orvane-shared/lib/schedules/deductions/schedule-via/item-checks';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { ID, TAXPAYER } from './personal-information.ids';
import { B3 } from './house-property.ids';
import { itemOf, VIA, VIA_IDS } from './deductions.ids';
import { itemExcluded } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { seniorAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';
import { SALARY_BASE_IDS } from './deductions.reads';
import { CHECK_UPS, DD, DDB, H80D, loanRows, PRAN_ROWS, U } from './deduction-checks.ids';
import { VERIFIER_PAN } from './donations-80g.ids';
import { isHuf } from 'orvane-shared/lib/return-facts/taxpayer';

/** The shared item checks' messages by their numbers among each field's messages in ITR-4's table. */
export const ITEM_MESSAGE_NUMBERS = {
  premium: 1, dependentPan: 1, dependentAadhaar: 1, ackSame: 1, ackType: 2, ddbDetails: 1, gg10BA: 1,
  loanDate: 1, loanAmount: 1, loanCap: 2, loanInterest: 1, stampCap: 1, stampNoLoan: 2, partySelf: 1, ifscBank: 1,
} as const;
const ITR4_SAY = sayByNumber(ITEM_MESSAGE_NUMBERS);

const AADHAAR = 'Personal_Information.Profile.AadhaarCardNo';

export function deductionChecks(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const { n, s, rows: rowsOf } = r;
  const status = () => s(ID.status);
  const employment = () => s(ID.employerCategory);
  const pensionClaimed = () => n(itemOf('80CCD1').claimed) > 0 || n(itemOf('80CCD1B').claimed) > 0;
  const salaryBase = () => n(SALARY_BASE_IDS.salary) + n(SALARY_BASE_IDS.profits) - n(SALARY_BASE_IDS.exempt);
  const out: Record<string, RuleOverrides> = {};

  // PRAN: the first row's number is asked for by the whole-return check once a pension claim is made.
  const pranMissing = () => pensionClaimed() && str(rowsOf(PRAN_ROWS)[0]?.['PRANNum']) === '';
  out[VIA_IDS.pran] = { isMandatory: pranMissing, saveValidation: (e) => (pranMissing() ? getError(e.name, 1) : '') };
  out[PRAN_ROWS] = { isMandatory: pranMissing };

  // 80CCD(2): above the employer's share of salary; the later warning wins.
  out[itemOf('80CCD2').claimed] = {
    checks: (e) => {
      const v = num(e.value);
      let verdict;
      if (isTaxedInOld(REGIME, r) && ['PSU', 'OTH'].includes(employment()) && v > 0.1 * salaryBase()) verdict = warn(e.name, 1);
      if (isTaxedInNew(REGIME, r) && ['PSU', 'OTH', 'CGOV', 'SGOV'].includes(employment()) && v > 0.14 * Math.max(0, salaryBase())) verdict = warn(e.name, 2);
      return verdict;
    },
  };
  out[itemOf('80TTA').claimed] = { checks: (e) => (num(e.value) > CHAPTER_VIA_2026_27.ttaCap ? warn(e.name, 1) : undefined) };

  // 80D.
  out[H80D + 'SeniorCitizenFlag'] = { checks: (e) => (str(e.value) === 'Y' && !seniorAgeClass(s(ID.dob)) ? warn(e.name, 1) : undefined) };
  out[H80D + 'ParentsSeniorCitizenFlag'] = { checks: (e) => (str(e.value) === 'N' && s(H80D + 'SeniorCitizenFlag') === 'Y' ? err(e.name, 1) : undefined) };
  for (const id of CHECK_UPS) {
    out[id] = { checks: (e) => (checkUpsExceed(CHECK_UPS.map((c) => (c === id ? num(e.value) : n(c))), DEDUCTION_CHECKS_2026_27) ? err(e.name, 1) : undefined) };
  }

  // 80DD and 80U (their acknowledgement and type of disability are the shared item checks').
  out[U + 'DeductionAmount'] = { isMandatory: () => s(U + 'Form10IAAckNum') !== '' || s(U + 'UDIDNum') !== '' };
  out[DD + 'DependentType'] = { EnumCondition: () => (isHuf(TAXPAYER, s) ? ['1', '2', '3', '4', '5', '6', '7', '8'] : ['1', '2', '3', '4', '5', '6', '7']) };
  out[DD + 'DependentPan'] = { isMandatory: () => s(DD + 'DependentAadhaar') === '' };
  out[DD + 'DependentAadhaar'] = { isMandatory: () => s(DD + 'DependentPan') === '' };

  // 80DDB.
  out[DDB + 'Section80DDBUsrType'] = { isMandatory: () => n(itemOf('80DDB').claimed) !== 0 };
  out[DDB + 'NameOfSpecDisease80DDB'] = { isMandatory: () => ['1', '2'].includes(s(DDB + 'Section80DDBUsrType')) };

  const S_EEA = VIA + 'Sec80EEA.Schedule80EEA.';
  out[S_EEA + 'PropStmpDtyVal'] = {
    isMandatory: () => rowsOf(loanRows('80EEA')).length > 0,
  };

  // 80EE and 80EEA against the 24(b) loans of the house properties.
  const properties = () => rowsOf(B3.rows);
  const interest24b = (p: Record<string, unknown>) => num((p['Rentdetails'] as Record<string, Record<string, unknown>> | undefined)?.['ScheduleUs24B']?.['TotalInterestUs24B']);
  const loans24b = () =>
    properties().flatMap((p) => {
      const l = (p['Rentdetails'] as Record<string, Record<string, unknown>> | undefined)?.['ScheduleUs24B']?.['ScheduleUs24BDtls'];
      return Array.isArray(l) ? (l as Array<Record<string, unknown>>) : [];
    });
  for (const [own, other] of [['80EE', '80EEA'], ['80EEA', '80EE']] as const) {
    const total = `${VIA}Sec${own}.Schedule${own}.TotalInterest${own}`;
    const firstHasInterest = () => interest24b(properties()[0] ?? {}) > 0;
    const choice = () => !itemExcluded(own, facts()) && firstHasInterest() && rowsOf(loanRows(own)).length > 0 && rowsOf(loanRows(other)).length === 0;
    out[`${VIA}Sec${own}.Schedule${own}`] = { isMandatory: choice };
    out[total] = {
      isMandatory: choice,
      checks: (e) => (num(e.value) > 0 && properties().reduce((t, p) => t + num((p['Rentdetails'] as Record<string, unknown> | undefined)?.['IntOnBorwCap']), 0) <= 0 ? err(e.name, 2) : undefined),
      saveValidation: (e) => {
        if (itemExcluded(own, facts())) return '';
        const mine = rowsOf(loanRows(own));
        if (mine.length === 0) return '';
        if (!properties().some((p) => interest24b(p) > 0)) return getError(e.name, 2);
        if (rowsOf(loanRows(other)).length === 0 && !loansMatch24b(mine, loans24b(), 'anyPair')) return getError(e.name, 1);
        return '';
      },
    };
  }
  function facts() {
    return { status: status(), dob: s(ID.dob), employment: employment(), newRegime: isTaxedInNew(REGIME, r) };
  }
  return mergeAll(itemChecks(ctx, {
    say: ITR4_SAY, pan: ID.pan, aadhaar: AADHAAR, verifierPan: VERIFIER_PAN,
    loanInterest: (sec) => `Interest${sec}`,
    // ITR-4's form prints the missing user type beside the type.
    ddbRefusedOn: 'Section80DDBUsrType',
  }), out);
}
