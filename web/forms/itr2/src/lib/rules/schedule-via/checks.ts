// Change and save checks of Schedule VI-A.
import { checkBasic } from 'orvane-shared/lib/engine/messages';
import type { FieldElement, RuleVerdict } from 'orvane-shared/lib/engine/types';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { num, PASS, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { VIA_TEXTS as T } from '../../definition/messages-via';
import { employerNatures, fundInSalary, hasHraAllowance, salaryBesidesFund } from './computations';
import { ACK, claimedOf, DDB, factsOf, PRAN_NUM, type Reader, type ViaSection } from './ids';

/** The 80CCH block opens for a central-government employee with salary besides the fund's. */
export const cchBlockOpen = (r: Reader) => employerNatures(r).includes('CGOV') && salaryBesidesFund(r);

export function viaChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const claimed = (s: ViaSection) => r.n(claimedOf(s));
  /** A change check that also speaks for an empty value (the basic check runs on the rest). */
  const evenEmpty = (id: string, whenEmpty: () => RuleVerdict | undefined) => (e: FieldElement): RuleVerdict => {
    if (str(e.value) === '') return whenEmpty() ?? PASS;
    const meta = ctx.fields.get(id);
    const [k, params] = meta ? checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max) : ['', {}];
    return k !== '' ? [k, '', params] : PASS;
  };
  /** An acknowledgement number: refused beside a claim of 0 (old regime), required beside a claim. */
  const ack = (id: string, s: ViaSection, without: string, missing: string): RuleOverrides => ({
    isMandatory: () => claimed(s) > 0,
    checks: (e) => (factsOf(r).old && claimed(s) <= 0 && str(e.value) !== '' ? m.error(id, without) : undefined),
    saveValidation: (e) => {
      if (str(e.value) === '') return claimed(s) > 0 ? m.saveError(id, missing) : '';
      return factsOf(r).old && claimed(s) <= 0 ? m.saveError(id, without) : '';
    },
  });
  const cch = claimedOf('80CCH');
  // A claim is asked for only where the salary holds the fund's contribution: every other
  // central-government employee leaves it at 0.
  const cchAsked = () => cchBlockOpen(r) && fundInSalary(r);
  const ddb = claimedOf('80DDB');
  const pranClaimed = () => claimed('80CCD1') > 0 || claimed('80CCD1B') > 0;
  return {
    [cch]: {
      isEditable: () => cchBlockOpen(r),
      checks: (e) => (cchAsked() && num(e.value) <= 0 ? m.error(cch, T.cch) : undefined),
      saveValidation: (e) => (cchAsked() && num(e.value) <= 0 ? m.saveError(cch, T.cch) : ''),
    },
    [claimedOf('80GG')]: { checks: (e) => (num(e.value) > 0 && hasHraAllowance(r) ? m.warning(claimedOf('80GG'), T.ggWithHra) : undefined) },
    [ACK.gg]: ack(ACK.gg, '80GG', T.ack10BAWithout, T.ack10BAMissing),
    [ACK.qqb]: ack(ACK.qqb, '80QQB', T.ack10CCDWithout, T.ack10CCDMissing),
    [ACK.rrb]: ack(ACK.rrb, '80RRB', T.ack10CCEWithout, T.ack10CCEMissing),
    [DDB.type]: {
      isMandatory: () => claimed('80DDB') > 0,
      changeValidation: evenEmpty(DDB.type, () => (claimed('80DDB') > 0 ? m.error(DDB.type, T.ddbType) : undefined)),
      saveValidation: (e) => {
        if (str(e.value) !== '') return '';
        if (claimed('80DDB') > 0) return m.saveError(DDB.type, T.ddbType);
        return r.s(DDB.disease) !== '' ? m.saveError(DDB.type, T.ddbDetails) : '';
      },
    },
    [DDB.disease]: {
      isMandatory: () => r.s(DDB.type) !== '',
      changeValidation: evenEmpty(DDB.disease, () => (r.s(DDB.type) !== '' ? m.error(DDB.disease, T.ddbDisease) : undefined)),
      saveValidation: (e) => (str(e.value) === '' && r.s(DDB.type) !== '' ? m.saveError(DDB.disease, T.ddbDisease) : ''),
    },
    [ddb]: { saveValidation: (e) => (num(e.value) <= 0 && r.s(DDB.disease) !== '' ? m.saveError(ddb, T.ddbDetails) : '') },
    [PRAN_NUM]: {
      isMandatory: pranClaimed,
      saveValidation: (e) => (str(e.value) === '' && pranClaimed() ? m.saveError(PRAN_NUM, T.pranRequired) : ''),
    },
  };
}
