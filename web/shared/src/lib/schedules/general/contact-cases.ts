// One table of mobile numbers every form's contact rules are run against:
// the value typed, whether the number is Indian, and how it fails.
import type { MobileFault } from './contact';

export const MOBILE_CASES: ReadonlyArray<readonly [value: string, indian: boolean, fault: MobileFault | undefined]> = [
  ['9876543210', true, undefined],
  ['987654321', true, 'short'],
  ['98765', true, 'short'],
  ['0987654321', true, 'leadingZero'],
  ['98765', false, undefined],
  ['9876543210', false, undefined],
];

/** The text of a field's own message key ("" stays ""), as a form's field table holds it. */
export function ownMessageText(fields: ReadonlyMap<string, { ErrorMessages: { basic: string[]; validation: string[] } }>, id: string, key: string): string {
  if (key === '') return '';
  const m = /\.(validation|basic)\.(\d+)$/.exec(key);
  const meta = fields.get(id.replace(/\.\d+(?=\.|$)/g, ''));
  if (!m || !meta) return key;
  return (m[1] === 'basic' ? meta.ErrorMessages.basic : meta.ErrorMessages.validation)[Number(m[2])] ?? key;
}
