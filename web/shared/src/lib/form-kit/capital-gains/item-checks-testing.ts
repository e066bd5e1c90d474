// The cases each form with Schedule CG runs through its own adapter for the
// item checks both forms share (item-checks.ts and the buyer checks of
// property-checks.ts): the 10-crore limits of sections 54 and 54F, the equity
// code only a non-resident takes, the buyers' shares and Aadhaar numbers.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { elem, ruleOf } from '../engine-testing';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const A1 = `${ST}.SaleofLandBuild.SaleofLandBuildDtls`;
const B1 = `${LT}.SaleofLandBuild.SaleofLandBuildDtls`;
const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const TEN_CRORE = 100_000_000;

export interface ItemChecksTexts {
  limit54F: string;
  exemptionLimit: string;
  equitySection: string;
  shares100: string;
  aadhaar: string;
}

export interface ItemChecksForm {
  name: string;
  texts: ItemChecksTexts;
  computed(inputs: Record<string, unknown>): FormEngine;
  text(key: string): string;
}

const changeText = (f: ItemChecksForm, e: FormEngine, id: string, value: unknown) => f.text(String(ruleOf(e, id).changeValidation(elem(id, value))[0]));
const saveText = (f: ItemChecksForm, e: FormEngine, id: string, value: unknown) => f.text(ruleOf(e, id).saveValidation(elem(id, value)));

export function itemChecksSpecs(f: ItemChecksForm): void {
  describe(`${f.name} Schedule CG item checks`, () => {
    const proviso = `${LT}.Proviso112Applicable`;
    const provisoClaim = (i: number) => `${proviso}.${i}.Proviso112Applicabledtls.DeductionUs54F`;
    it.each([
      ['10 crore in one row', TEN_CRORE, 0, ''],
      ['6 crore beside another row of 5 crore', 60_000_000, 50_000_000, 'limit54F'],
      ['5 crore beside another row of 5 crore', 50_000_000, 50_000_000, ''],
    ] as const)('section 54F of the proviso-112 rows: %s', (_, typed, other, text) => {
      const e = f.computed({ [proviso]: [{ Proviso112Applicabledtls: {} }, { Proviso112Applicabledtls: { DeductionUs54F: other } }] });
      expect(changeText(f, e, provisoClaim(0), typed)).toBe(text === '' ? '' : f.texts[text]);
    });

    // (A proviso-112 row's own cell may hold no more than 10 crore in ITR-3: its field limit speaks first.)
    it.each([
      [TEN_CRORE, ''],
      [TEN_CRORE + 1, 'limit54F'],
    ] as const)('section 54F of the 112A item: %s', (typed, text) => {
      const id = `${LT}.SaleOfEquityShareUs112A.DeductionUs54F`;
      expect(changeText(f, f.computed({}), id, typed)).toBe(text === '' ? '' : f.texts[text]);
    });

    it.each([
      ['54', TEN_CRORE + 1, true],
      ['54F', TEN_CRORE + 1, true],
      ['54', TEN_CRORE, false],
      ['54EC', TEN_CRORE + 1, false],
    ] as const)('a property exemption under %s of %i', (code, amount, fails) => {
      const id = `${B1}.0.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.0.ExemptionAmount`;
      const e = f.computed({ [B1]: [{ ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: code }] } }] });
      expect(changeText(f, e, id, amount)).toBe(fails ? f.texts.exemptionLimit : '');
    });

    it.each([
      ['RES', '5AD1biip', true],
      ['NRI', '5AD1biip', false],
      ['RES', '1A', false],
    ] as const)('the equity rows of a taxpayer of status %s with section code %s', (status, code, fails) => {
      const id = `${ST}.EquityMFonSTT.0.MFSectionCode`;
      const e = f.computed({ [RESIDENCE]: status, [`${ST}.EquityMFonSTT`]: [{ MFSectionCode: code }] });
      expect(saveText(f, e, id, code)).toBe(fails ? f.texts.equitySection : '');
    });

    it.each([
      ['60 % typed beside 40 % make 100', 60, false],
      ['50 % typed beside 40 % fall short', 50, true],
    ])('buyers of a property: %s', (_, typed, fails) => {
      const buyers = `${A1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
      // The first buyer's share is saved as 50; the value typed counts in its place.
      const e = f.computed({ [A1]: [{ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ PercentageShare: 50 }, { PercentageShare: 40 }] } }] });
      expect(saveText(f, e, `${buyers}.0.PercentageShare`, typed)).toBe(fails ? f.texts.shares100 : '');
    });

    it.each([
      ['000000000000', true],
      ['111111111111', true],
      ['123456789014', false],
    ])('an A1 buyer with Aadhaar number %s', (aadhaar, fails) => {
      const id = `${A1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.AaadhaarOfBuyer`;
      const e = f.computed({ [A1]: [{ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{}] } }] });
      expect(changeText(f, e, id, aadhaar)).toBe(fails ? f.texts.aadhaar : '');
    });
  });
}
