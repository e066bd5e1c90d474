// The messages of Schedules DPM and DOA ({{dynamicKey}} is the section 50
// amount the block's figures give).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { BLOCKS, type DepreciationBlock } from '../../definition/sections/depreciation-blocks';

const floor = (serial: string, quote = '') =>
  `The calculated value of Capital Gain/Loss u/s 50 in Sl.No ${serial} is {{dynamicKey}}${quote} and is different from what has been entered by you (value entered by user). Please enter correct value of sale consideration in Sl.No 5 or 8 of this schedule. Else the entered value will be replaced with the calculated value.`;

export function depreciationTexts(b: DepreciationBlock) {
  const pm = b.schedule === 'DPM';
  return {
    floor: pm ? floor('20') : floor('17', b.path.includes('Building.Rate40') ? "'" : ''),
    ceases: b.ceases,
    disallowed: pm ? "Amount cannot be more than amount in 'Total depreciation" : 'Sl no 13 can not more than Sl no 12',
    proportionate: pm ? 'Sl no 18 can not more than Sl no 17' : 'Sl no 15 can not more than Sl no 14',
  };
}

export const DEPRECIATION_MESSAGES: Record<string, FieldMessagesSpec> = Object.fromEntries(
  BLOCKS.filter((b) => b.kind !== 'land').flatMap((b) => {
    const t = depreciationTexts(b);
    return [
      [`${b.path}.CapGainUs50`, { v: [t.floor], w: [t.ceases] }],
      [`${b.path}.DepDisAllowUs38_2`, { v: [t.disallowed] }],
      [`${b.path}.ProportionateAggDepreciation`, { v: [t.proportionate] }],
    ];
  }),
);
