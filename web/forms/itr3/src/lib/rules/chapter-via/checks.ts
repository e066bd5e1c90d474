// Change and save checks of ITR-3's Schedule VI-A, and the fields its conditions clear.
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { num, str } from 'orvane-shared/lib/form-kit/rule-kit';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { CLAIM_OPEN } from './availability';
import { hasHraAllowance } from './computations';
import { ACK, claimedOf, DDB, factsOf, type Reader, type ViaSection } from './ids';
import { VIA_TEXTS as T } from './texts';

export function viaChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const claimed = (s: ViaSection) => r.n(claimedOf(s));
  const f = () => factsOf(r);
  /** An acknowledgement number: required beside a claim, refused beside a claim of 0, cleared where the claim cannot stand. */
  const ack = (id: string, s: ViaSection, without: string, kept: () => boolean, refusedWhen: () => boolean): RuleOverrides => ({
    isMandatory: () => claimed(s) > 0,
    Formula: () => (kept() ? undefined : ''),
    checks: (e) => (refusedWhen() && claimed(s) <= 0 && str(e.value) !== '' ? m.error(id, without) : undefined),
  });
  const ddbCleared = () => {
    const x = f();
    return (x.nonResident && (x.individual || x.huf)) || x.newRegime;
  };
  const cch = claimedOf('80CCH');
  return {
    [ACK.gg]: ack(ACK.gg, '80GG', T.ack10BAWithout, () => !f().newRegime, () => f().oldChosen),
    [ACK.qqb]: ack(ACK.qqb, '80QQB', T.ack10CCDWithout, () => CLAIM_OPEN['80QQB']!(f()), () => true),
    [ACK.rrb]: ack(ACK.rrb, '80RRB', T.ack10CCEWithout, () => CLAIM_OPEN['80RRB']!(f()), () => true),
    [DDB.type]: {
      isMandatory: () => claimed('80DDB') > 0,
      Formula: () => (ddbCleared() ? '' : undefined),
      saveValidation: (e) => {
        if (str(e.value) !== '') return '';
        if (claimed('80DDB') > 0) return m.saveError(DDB.type, T.ddbType);
        return r.s(DDB.disease) !== '' ? m.saveError(DDB.type, T.ddbDetails) : '';
      },
    },
    [DDB.disease]: { isMandatory: () => r.s(DDB.type) !== '', Formula: () => (ddbCleared() ? '' : undefined) },
    [cch]: { checks: (e) => (str(e.value) !== '' && num(e.value) === 0 ? m.error(cch, T.cch) : undefined) },
    [claimedOf('80GG')]: { checks: (e) => (num(e.value) > 0 && hasHraAllowance(r) ? m.warning(claimedOf('80GG'), T.ggWithHra) : undefined) },
  };
}
