// Head B3: each property's lines d to k over the shared house-property
// arithmetic (the self-occupied interest limit crosses the two rows), the own
// share, the loans hidden for a self-occupied property in the new regime, the
// property's address on the shared address rules, the checks and the head's
// total with its loss limit.
import type { FieldElement } from '../engine-api';
import { err, getError, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { mergeAll, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { addressRules } from 'orvane-shared/lib/form-kit/address-rules';
import {
  ownShare, propertiesFigures, SELF_OCCUPIED_INTEREST_LIMIT, SELF_OCCUPIED_MAX_PROPERTIES, type PropertyFigures, type PropertyInputs,
} from 'orvane-shared/lib/schedules/heads/house-property';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { B3, FIGURE_CELLS, HP_LOSS_LIMIT, LET_OUT_ONLY, LOAN_DATE_LIMIT, PROPERTY_ADDRESS } from './house-property.ids';

type Row = Record<string, unknown>;
const at = (r: Row, path: string): unknown => path.split('.').reduce<unknown>((o, k) => (o && typeof o === 'object' ? (o as Row)[k] : undefined), r);
const list = (v: unknown): Row[] => (Array.isArray(v) ? (v as Row[]) : []);

export function housePropertyOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const rows = () => list(ctx.getData(B3.rows));
  const share = (r: Row) => (str(r['PropCoOwnedFlg']) === 'YES' ? ownShare(list(r['CoOwners']).map((c) => num(c['PercentShareProperty']))) : 100);
  const inputs = (r: Row): PropertyInputs => ({
    type: str(r['IfLetOut']),
    letableValue: num(at(r, 'Rentdetails.AnnualLetableValue')),
    rentNotRealized: num(at(r, 'Rentdetails.RentNotRealized')),
    localTaxes: num(at(r, 'Rentdetails.LocalTaxes')),
    share: Math.max(0, share(r)),
    interestClaimed: list(at(r, 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls')).reduce((s, l) => s + num(l['InterestUs24B']), 0),
    arrears: num(at(r, 'Rentdetails.ArrearsUnrealizedRentRcvd')),
  });
  const figures = () => propertiesFigures(rows().map(inputs), isTaxedInNew(REGIME, readers(ctx)) ? 'new' : 'old');
  const index = (e: FieldElement) => Number(new RegExp(`^${B3.rows.replace(/\./g, '\\.')}\\.(\\d+)\\.`).exec(e.name)?.[1] ?? -1);
  const rowOf = (e: FieldElement): Row => rows()[index(e)] ?? {};
  const cell = (e: FieldElement, rel: string) => {
    const row = rowPrefix(e.name, B3.rows);
    return row ? ctx.getData(`${row}.${rel}`) : undefined;
  };
  const type = (e: FieldElement) => str(cell(e, 'IfLetOut'));
  const gross = (e: FieldElement) => num(cell(e, 'Rentdetails.AnnualLetableValue'));
  const computed = (line: keyof PropertyFigures): RuleOverrides => ({
    isEditable: () => false,
    Formula: (e) => figures()[index(e)]?.[line],
  });
  const interestFault = (e: FieldElement) => {
    const v = num(e.value);
    let k = 0;
    if (type(e) === 'S' && !isTaxedInNew(REGIME, readers(ctx)) && v > SELF_OCCUPIED_INTEREST_LIMIT) k = 1;
    if (type(e) === 'S' && isTaxedInNew(REGIME, readers(ctx)) && v > 0) k = 2;
    if (type(e) !== 'S' && gross(e) === 0 && v > 0) k = 3;
    return k;
  };

  const own: Record<string, RuleOverrides> = {
    [B3.share]: {
      isEditable: () => false,
      isMandatory: (e) => str(cell(e, 'PropCoOwnedFlg')) === 'YES',
      Formula: (e) => share(rowOf(e)),
      checks: (e) => (str(cell(e, 'PropCoOwnedFlg')) === 'YES' && num(e.value) === 0 ? err(e.name, 1) : undefined),
      saveValidation: (e) => (str(cell(e, 'PropCoOwnedFlg')) === 'YES' && num(e.value) === 0 ? getError(e.name, 1) : ''),
    },
    [B3.coOwners]: {
      isAvailable: (e) => str(cell(e, 'PropCoOwnedFlg')) === 'YES',
      saveValidation: (e) =>
        str(cell(e, 'PropCoOwnedFlg')) === 'YES' && !list(ctx.getData(e.name)).some((c) => str(c['NameCoOwner']) !== '') ? getError(e.name, 1) : '',
    },
    [B3.coOwnerShare]: {
      saveValidation: (e) => {
        const r = rowOf(e);
        const all = num(r['AsseseeShareProperty']) + list(r['CoOwners']).reduce((s, c) => s + num(c['PercentShareProperty']), 0);
        return Math.round(all * 100) < 10000 ? getError(e.name, 1) : '';
      },
    },
    [B3.type]: {
      checks: (e) => {
        const i = index(e);
        const types = rows().map((r, j) => (j === i ? str(e.value) : str(r['IfLetOut'])));
        return str(e.value) === 'S' && types.filter((t) => t === 'S').length > SELF_OCCUPIED_MAX_PROPERTIES ? err(e.name, 1) : undefined;
      },
    },
    [B3.letable]: { checks: (e) => (type(e) !== 'S' && num(e.value) === 0 ? err(e.name, 1) : undefined) },
    [B3.unrealized]: { checks: (e) => (num(e.value) > gross(e) ? err(e.name, 1) : undefined) },
    [B3.localTaxes]: { checks: (e) => (num(e.value) > 0 && gross(e) === 0 ? err(e.name, 1) : undefined) },
    [B3.loans]: { isAvailable: (e) => !(isTaxedInNew(REGIME, readers(ctx)) && type(e) === 'S'), isEditable: (e) => !(isTaxedInNew(REGIME, readers(ctx)) && type(e) === 'S') },
    [B3.loanDate]: { checks: (e) => (str(e.value) > LOAN_DATE_LIMIT ? err(e.name, 1) : undefined) },
    [B3.interestTotal]: {
      isEditable: () => false,
      Formula: (e) => list(cell(e, 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls')).reduce((s, l) => s + num(l['InterestUs24B']), 0),
    },
    ...Object.fromEntries(
      (Object.entries(FIGURE_CELLS) as Array<[keyof PropertyFigures, string]>).map(([line, rel]) => [`${B3.rows}.${rel}`, computed(line)]),
    ),
    [B3.interest]: {
      ...computed('interest'),
      checks: (e) => (interestFault(e) ? err(e.name, interestFault(e)) : undefined),
      saveValidation: (e) => (interestFault(e) === 3 ? getError(e.name, 3) : ''),
    },
    [B3.total]: { isEditable: () => false, Formula: () => Math.max(HP_LOSS_LIMIT, figures().reduce((s, f) => s + f.income, 0)) },
  };
  return mergeAll(addressRules(ctx, PROPERTY_ADDRESS), own);
}

/** A self-occupied property shows no rent lines and no tenants; its loans follow them in the new regime. */
export function housePropertyDefaults(ctx: FormRuleContext) {
  const letOutOnly = LET_OUT_ONLY.map((rel) => `${B3.rows}.${rel}`);
  return (id: string): RuleOverrides => {
    const under = letOutOnly.find((p) => id === p || id.startsWith(p + '.'));
    const loans = id.startsWith(B3.loans + '.');
    if (!under && !loans) return {};
    const typeOf = (e: FieldElement) => {
      const row = rowPrefix(e.name, B3.rows);
      return row ? str(ctx.getData(`${row}.IfLetOut`)) : '';
    };
    if (under) return { isAvailable: (e) => typeOf(e) !== 'S' };
    return { isAvailable: (e) => !(typeOf(e) === 'S' && isTaxedInNew(REGIME, readers(ctx))) };
  };
}
