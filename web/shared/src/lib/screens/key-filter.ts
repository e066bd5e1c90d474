// Key filter of edit-screen controls: what a key press may add to a field's
// text. Only key presses are seen; pasted text is left to the basic check.

import { FieldMetaRecord } from '../engine/types';

export const ALWAYS_PASS = new Set([
  'Backspace', 'Tab', 'Enter', 'Shift', 'Control', 'Alt', 'CapsLock', 'Escape', 'Home', 'ArrowLeft', 'ArrowRight', 'NumLock', 'ArrowUp', 'ArrowDown',
]);

export interface KeyVerdict {
  accept: boolean;
  /** Text to put in the control instead of the key's own effect (capitalised letters). */
  replace?: string;
}

const isNumText = (t: string) => t !== '' && !isNaN(Number(t));
const NUMERIC_KEYS = /^[0-9.-]$/;

/** `decimals`: 2 on most screens, 4 on the share-sale schedules. */
export function onKeyDown(meta: Pick<FieldMetaRecord, 'DataType' | 'Min' | 'Max'>, text: string, key: string, capitalise = false, decimals = 2): KeyVerdict {
  if (ALWAYS_PASS.has(key)) return { accept: true };
  if (meta.DataType === 'string') {
    if (meta.Max !== 0 && text.length >= meta.Max) return { accept: false };
    if (capitalise && /^[a-z]$/.test(key)) return { accept: false, replace: text + key.toUpperCase() };
    return { accept: true };
  }
  if (meta.DataType !== 'integer' && meta.DataType !== 'number') return { accept: true };
  if (!NUMERIC_KEYS.test(key)) return { accept: false };
  const minus = (): KeyVerdict => ({ accept: meta.Min < 0 && text === '' });
  if (meta.DataType === 'integer') {
    if (isNumText(text)) {
      const v = Number(text);
      if (meta.Max > 0 && v > 0 && text.length >= String(meta.Max).length) return { accept: false };
      if (meta.Min < 0 && v < 0 && text.length >= String(meta.Min).length) return { accept: false };
    }
    if (key === '.') return { accept: false };
    if (key === '-') return minus();
    return { accept: true };
  }
  if (key === '.' && text.includes('.')) return { accept: false };
  if (text.length > 1 && text !== '-.' && text.includes('.')) {
    const limit = decimals + 1;
    if (text.startsWith('.')) {
      if (text.length >= limit) return { accept: false };
    } else {
      const intPart = String(Math.trunc(Number(text.split('.')[0] || '0')));
      const written = text.split('.')[0].startsWith('-') && intPart === '0' ? '-0' : intPart;
      if (text.length >= written.length + limit) return { accept: false };
    }
  }
  if (key === '-') return minus();
  return { accept: true };
}
