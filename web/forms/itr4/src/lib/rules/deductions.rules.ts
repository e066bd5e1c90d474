// Part C, Chapter VI-A: item availability, the typed claims remembered as
// working values, the eligible amounts over the shared limits with ITR-4's
// record, and the two C19 totals.
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { buildRules, num, str, stored, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { allowedDeductions, chapterVIATotals } from 'orvane-shared/lib/schedules/deductions/limits';
import type { DeductionAmounts, DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { hufCode, individualCode, seniorAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';
import { REGIME } from './regime';
import { ID } from './personal-information.ids';
import { GTI } from './gross-total.ids';
import { B4 } from './other-sources.ids';
import { cchOpen as cchWindow, itemExcluded, type AvailabilityFacts } from 'orvane-shared/lib/schedules/deductions/schedule-via';
import { ITEMS, itemOf, VIA, VIA_IDS, type DeductionItem } from './deductions.ids';
import { keepWithDraft } from 'orvane-shared/lib/engine/kept-values';
import { CCD1_ON_SALARY, NO_EMPLOYER_PENSION } from 'orvane-shared/lib/schedules/deductions/schedule-via/items';
import { HRA_EXEMPTION, SALARY_BASE_IDS } from './deductions.reads';
import { ITR4_CHAPTER_VIA, scheduleClaimOverrides } from './deduction-claims.rules';
import { health80DOverrides } from './health-80d.rules';
import { contributions80GGCOverrides } from './contributions-80ggc.rules';
import { donations80GOverrides } from './donations-80g.rules';
import { deductionChecks } from './deduction-checks.rules';
import { mergeAll, readers } from 'orvane-shared/lib/form-kit/check-kit';

/** The working values that remember a typed claim, by section: the item node's last id part. */
const REMEMBERED_TYPED = ['80CCD1', '80CCD1B', '80CCD2', '80DDB', '80TTA', '80TTB', '80CCH'] as const;

/** Sections whose eligible amount comes from a schedule of its own. */
const SCHEDULE_OWNED: readonly DeductionSection[] = ['80D', '80G', '80GGC'];

/** The working value of an item: its node's last id part. */
export const rememberedKey = (i: DeductionItem) => i.node.slice(i.node.lastIndexOf('.') + 1);

export function deductionsOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const { n, s } = r;
  const facts = (): AvailabilityFacts => ({
    status: s(ID.status),
    dob: s(ID.dob),
    employment: s(ID.employerCategory),
    newRegime: isTaxedInNew(REGIME, r),
  });
  const gti = () => Math.max(0, n(GTI.total));
  const osAmount = (nature: string) => {
    const rows = ctx.getData(B4.rows);
    return (Array.isArray(rows) ? rows : [])
      .filter((r) => str(r?.Grp3?.OthSrcNatureDesc) === nature)
      .reduce((s, r) => s + num(r?.Grp3?.OthSrcOthAmount), 0);
  };
  const hraExempt = () => {
    const rows = ctx.getData(SALARY_BASE_IDS.allowances);
    return (Array.isArray(rows) ? rows : []).some((r) => str(r?.SalNatureDesc) === HRA_EXEMPTION);
  };
  const cchOpen = (f: AvailabilityFacts) => cchWindow(f, ITR4_CHAPTER_VIA);

  /** Why an eligible amount is 0 beyond the item's availability (the form's own tests). */
  const eligibleOff = (s: DeductionSection, f: AvailabilityFacts): boolean => {
    switch (s) {
      case '80CCD1': return f.employment === '';
      // No regime chosen: no employer share is known.
      case '80CCD2': return !f.newRegime && !isTaxedInOld(REGIME, r);
      case '80CCH': return n(GTI.totalWith112A) < 0 || !cchOpen(f);
      case '80DD': return n(itemOf('80DD').claimed) <= 0;
      case '80TTA': return f.newRegime || !(((individualCode(f.status) || hufCode(f.status)) && !seniorAgeClass(f.dob)) || (hufCode(f.status) && isTaxedInOld(REGIME, r)));
      default: return itemExcluded(s, f);
    }
  };

  /** The allowed amounts as section `s` needs them: only 80GG's share reads the donation schedules. */
  const allowed = (s: DeductionSection): Required<DeductionAmounts> => {
    const f = facts();
    const claims: DeductionAmounts = {};
    // 80G's claim is its eligible total, which no limit reads.
    for (const i of ITEMS) if (i.section !== '80G') claims[i.section] = n(i.claimed);
    const salaryBase = Math.max(0, n(SALARY_BASE_IDS.salary) + n(SALARY_BASE_IDS.profits) - n(SALARY_BASE_IDS.exempt));
    return allowedDeductions(
      {
        regime: f.newRegime ? 'new' : 'old',
        gti: gti(),
        claims,
        employerClasses: f.employment ? [f.employment] : [],
        dob: f.dob,
        ccd1Reads: NO_EMPLOYER_PENSION.includes(f.employment) ? 'income' : 'salary',
        salaryBase: CCD1_ON_SALARY.includes(f.employment) || !NO_EMPLOYER_PENSION.includes(f.employment) ? salaryBase : 0,
        cchIncome: n(SALARY_BASE_IDS.salary),
        hasHraAllowance: hraExempt(),
        interestSection: individualCode(f.status) && seniorAgeClass(f.dob) ? '80TTB' : '80TTA',
        savingsInterest: osAmount('SAV'),
        depositInterest: osAmount('IFD'),
        nature80DD: r.s(VIA + 'Sec80DD.Schedule80DD.NatureOfDisability'),
        nature80U: r.s(VIA + 'Sec80U.Schedule80U.NatureOfDisability'),
        userType80DDB: r.s(VIA + 'Sec80DDB.Section80DDBUsrType'),
        // 80G and 80GGC come from their schedules; 80GG's share reads them as they stand.
        donations: s === '80GG' ? { g: n(itemOf('80G').eligible), gga: 0, ggc: n(itemOf('80GGC').eligible) } : { g: 0, gga: 0, ggc: 0 },
        unavailable: ITEMS.map((i) => i.section).filter((s) => eligibleOff(s, f)),
      },
      ITR4_CHAPTER_VIA,
    );
  };

  const out: Record<string, RuleOverrides> = {};
  for (const i of ITEMS) {
    const s = i.section;
    out[i.node] = {
      isAvailable: () => {
        const f = facts();
        if (s === '80EEA' && n(itemOf('80EE').eligible) > 0) return false;
        return !itemExcluded(s, f);
      },
      ...(s === '80CCH' ? { isEditable: () => cchOpen(facts()) } : {}),
    };
    // Whole rupees: 80GG's quarter drops the fraction.
    if (!SCHEDULE_OWNED.includes(s)) out[i.eligible] = { isEditable: () => false, Formula: () => Math.floor(allowed(s)[s]) };
  }
  for (const s of REMEMBERED_TYPED) {
    const i = itemOf(s);
    const key = rememberedKey(i);
    keepWithDraft([key]);
    out[i.claimed] = {
      Formula: () => {
        const f = facts();
        const hufKeepsTta = s === '80TTA' && hufCode(f.status) && f.newRegime;
        const off = s === '80CCH' ? n(GTI.totalWith112A) < 0 || !cchOpen(f) : itemExcluded(s, f) && !hufKeepsTta;
        if (off) {
          // A claim typed or loaded from a draft without its screen saved since is kept as the
          // working value, so that a regime or status round trip brings it back.
          if (!ctx.globals.has(key) && n(i.claimed) > 0) ctx.globals.set(key, n(i.claimed));
          // Nothing stored reads as 0 already.
          return stored(ctx, i.claimed) ? 0 : undefined;
        }
        return ctx.globals.has(key) ? num(ctx.globals.get(key)) : undefined;
      },
      saveValidation: (e) => (ctx.globals.set(key, num(e.value)), ''),
    };
  }
  Object.assign(out, scheduleClaimOverrides(ctx, (s) => itemExcluded(s, facts())), health80DOverrides(ctx), contributions80GGCOverrides(ctx), donations80GOverrides(ctx));
  out[VIA_IDS.pran] = { isAvailable: () => n(itemOf('80CCD1').claimed) > 0 || n(itemOf('80CCD1B').claimed) > 0 };
  out[VIA_IDS.otherNode] = { isEditable: () => false };
  out[VIA_IDS.otherClaimed] = { isEditable: () => false, Formula: () => 0 };
  out[VIA_IDS.otherEligible] = { isEditable: () => false, Formula: () => 0 };

  // Each total reads its own column only; the claimed total has no cap of gross total income.
  const totals = (which: 'claimed' | 'allowed') => {
    const amounts: DeductionAmounts = {};
    for (const i of ITEMS) amounts[i.section] = n(which === 'claimed' ? i.claimed : i.eligible);
    const gtiCap = which === 'allowed' ? gti() : 0;
    return chapterVIATotals({ regime: isTaxedInNew(REGIME, r) ? 'new' : 'old', gti: gtiCap, claimed: amounts, allowed: amounts }, ITR4_CHAPTER_VIA)[which];
  };
  out[VIA_IDS.claimedTotal] = { isEditable: () => false, Formula: () => totals('claimed') };
  out[VIA_IDS.eligibleTotal] = { isEditable: () => false, Formula: () => totals('allowed') };
  return mergeAll(out, deductionChecks(ctx));
}

export function buildTotalDeductionsRules(ctx: FormRuleContext): RuleMap {
  return buildRules(ctx, fieldIdsOf('Total_Deductions'), deductionsOverrides(ctx));
}
