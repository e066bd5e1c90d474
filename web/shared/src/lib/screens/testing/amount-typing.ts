// Page tests of amount controls as a person types into them: every key of
// the text reaches the control, what the control shows is what was typed,
// a text that is no amount of the field (paise in a whole-rupee field, a
// letter, an exponent, a sign below 0, a figure beyond the field's bounds)
// is refused with the field's message and Confirm stores nothing of it, and
// an amount the field takes is stored as it is shown.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { TestBed } from '@angular/core/testing';
import { describe, expect, it } from 'vitest';
import { TranslateService } from '@ngx-translate/core';
import { JSONService } from '../../engine/services/json.service';
import { getMapKey } from '../../engine/paths';
import type { FieldMetaRecord } from '../../engine/types';
import { enInstant } from './en-translate';
import { mountTreeScreen, type TreeScreenMount } from './mount-tree-screen';

export interface AmountPlace {
  /** Which control: "an edit page", "an in-place grid cell", "a row page". */
  name: string;
  page: string;
  rowId?: string;
  panels?: readonly string[];
  /** A table whose row is added first (the control is in that new row). */
  add?: string;
  field: string;
  /** Other fields a person fills so that Confirm may store the page. */
  fill?: Record<string, string>;
}

type Expect = 'refused' | 'kept';

/** The English message a refused text gets, where the field has no text of its own for that case. */
function commonMessage(meta: FieldMetaRecord, text: string): string | undefined {
  const own = (slot: number) => !!meta.ErrorMessages?.basic?.[slot];
  if (meta.Pattern && !new RegExp(`^(${meta.Pattern})$`).test(text)) return own(3) ? undefined : enInstant('common.errors.basic.3');
  if (/^-?\d+\.\d+$/.test(text) && meta.DataType === 'integer') return enInstant('common.errors.amount_whole_rupees');
  if (!/^-?\d+(\.\d+)?$/.test(text)) return own(3) ? undefined : enInstant('common.errors.amount_not_a_number');
  if (Number(text) < meta.Min) return own(1) ? undefined : enInstant('common.errors.basic.1.number', { min: meta.Min });
  return own(2) ? undefined : enInstant('common.errors.basic.2.number', { max: meta.Max });
}

const rootEnglish = () => JSON.parse(readFileSync(resolve(process.cwd(), 'shell/public/assets/orvane-live-26/i18n/en.json'), 'utf8')) as object;

/** The typed texts and what the field does with each, by the field's data type and bounds. */
export function typedCases(dataType: string, min: number, max: number): Array<[string, Expect]> {
  const whole = dataType === 'integer';
  const out: Array<[string, Expect]> = [
    ['1420000.50', whole ? 'refused' : 'kept'],
    ['60000.75', whole ? 'refused' : 'kept'],
    ['12a', 'refused'],
    ['1e5', 'refused'],
  ];
  if (min >= 0 && max > min) out.push(['-5', 'refused']);
  if (max > 0) out.push([String(max) + '0', 'refused']);
  return out;
}

/** The describe block of a form's amount places. */
export function amountTypingSpecs(form: TreeScreenMount, ret: object, places: readonly AmountPlace[]): void {
  describe(`${form.formId}: amounts as typed`, () => {
    describe.each(places)('$name: $field', (place) => {
      const open = () => {
        const app = mountTreeScreen(form, ret);
        // The shared texts beside the form's, as the application loads both.
        TestBed.inject(TranslateService).setTranslation('en', rootEnglish() as never, true);
        const page = app.open(place.page, place.rowId ?? null);
        for (const p of place.panels ?? []) page.togglePanel(p);
        if (place.add) page.addRow(place.add);
        return { app, page };
      };
      const meta = () => JSONService.engine.fields.get(getMapKey(place.field))!;

      it('takes every key; refuses what is no amount of the field with its message; Confirm stores nothing refused', () => {
        const { page } = open();
        const m = meta();
        expect(m.DataType === 'integer' || m.DataType === 'number').toBe(true);
        for (const [text, verdict] of typedCases(m.DataType, m.Min, m.Max)) {
          const control = page.field(place.field)!;
          expect(control, place.field).not.toBeNull();
          const dropped = [...text].filter((key) => !control.dispatchEvent(new KeyboardEvent('keydown', { key, cancelable: true, bubbles: true })));
          expect([text, dropped]).toEqual([text, []]);
          const before = JSON.stringify(JSONService.engine.record.getJsonDataByKey(place.field) ?? null);
          page.type(place.field, text);
          expect([text, page.shown(place.field)]).toEqual([text, text]);
          const message = page.el.querySelector(`[id="${place.field}_err"]`)?.textContent?.trim() ?? '';
          if (verdict === 'refused') {
            expect([text, message]).not.toEqual([text, '']);
            // A text in the page's language, not a bare key.
            expect([text, message]).not.toEqual([text, expect.stringMatching(/^(common|form|itr\d)\./)]);
            const common = commonMessage(m, text);
            if (common) expect([text, message]).toEqual([text, common]);
            page.confirm();
            expect([text, JSON.stringify(JSONService.engine.record.getJsonDataByKey(place.field) ?? null)]).toEqual([text, before]);
            expect([text, page.shown(place.field)]).toEqual([text, text]);
          } else {
            expect([text, message]).toEqual([text, '']);
          }
        }
      });

      it('stores an amount the field takes as it is shown', () => {
        const { page } = open();
        for (const [id, v] of Object.entries(place.fill ?? {})) page.type(id, v);
        page.type(place.field, '1420000');
        expect(page.shown(place.field)).toBe('1420000');
        page.confirm();
        expect(page.messages()).toEqual([]);
        expect(JSONService.engine.record.getJsonDataByKey(place.field)).toBe(1420000);
        if (meta().DataType !== 'number') return;
        // A field that takes decimals keeps them.
        page.type(place.field, '60000.75');
        page.confirm();
        expect(page.messages()).toEqual([]);
        expect(JSONService.engine.record.getJsonDataByKey(place.field)).toBe(60000.75);
      });
    });
  });
}
