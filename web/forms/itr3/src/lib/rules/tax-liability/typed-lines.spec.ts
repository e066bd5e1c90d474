import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { elem, messageText, ruleOf } from '../engine-testing';
import { SOURCE as TI_SOURCE } from '../total-income/ids';
import { SI, TTI } from './ids';
import { numberAt, typedTax, wholeTax, type Inputs } from './testing';
import { T } from './texts';

const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
const NEW: Inputs = { [`${PI}Status`]: 'I', [`${PI}DOB`]: '1990-01-01', [`${FS}ResidentialStatus`]: 'RES', [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N' };
const IN = TTI.indianBanks;
const text = (verdict: readonly unknown[], slot = 0) => messageText(String(verdict[slot]));
/** What the page does when a user types: the field's change check, then the change. */
function type(e: FormEngine, id: string, v: number) {
  const verdict = ruleOf(e, id).changeValidation(elem(id, v));
  e.change(id, v);
  return verdict;
}

describe('Part B-TTI typed lines', () => {
  it('keeps a typed rebate until the computed one changes', () => {
    const e = typedTax({ ...NEW, [TI_SOURCE.osNormal]: 1210000 });
    expect(numberAt(e, TTI.rebate)).toBe(51500);
    type(e, TTI.rebate, 40000);
    e.triggerAllFormulae();
    e.validateJSON();
    e.triggerAllFormulae();
    expect(numberAt(e, TTI.rebate)).toBe(40000);
    expect(numberAt(e, TTI.afterRebate)).toBe(21500);
    e.change(TI_SOURCE.osNormal, 1205000);
    expect(numberAt(e, TTI.rebate)).toBe(55750);
  });

  it('refuses a rebate above 4,20,000 with its own text, and warns that it comes off normal-rate tax only', () => {
    const e = wholeTax({ ...NEW, [TI_SOURCE.osNormal]: 1000000 });
    const rule = ruleOf(e, TTI.rebate);
    expect(text(type(e, TTI.rebate, 420001))).toBe(T.rebateAboveMax);
    expect(numberAt(e, TTI.rebate)).toBe(420001);
    expect(text(rule.changeValidation(elem(TTI.rebate, 1000)), 1)).toBe(T.rebateNormalOnly);
    expect(rule.isEditable(elem(TTI.rebate))).toBe(true);
    const nri = wholeTax({ ...NEW, [`${FS}ResidentialStatus`]: 'NRI' });
    expect(ruleOf(nri, TTI.rebate).isEditable(elem(TTI.rebate))).toBe(false);
  });

  it('opens the cess for tax at treaty rates and keeps what is typed there', () => {
    const treaty: Inputs = { ...NEW, [TI_SOURCE.osNormal]: 1300000, [SI.totalTax]: 1000, [SI.rows]: [{ SecCode: 'DTAAOS', SplRateIncTax: 1000 }] };
    const e = typedTax(treaty);
    expect(ruleOf(e, TTI.cess).isEditable(elem(TTI.cess))).toBe(true);
    expect(numberAt(e, TTI.cess)).toBe(3040);
    type(e, TTI.cess, 3000);
    e.triggerAllFormulae();
    expect(numberAt(e, TTI.cess)).toBe(3000);
    const plain = wholeTax({ ...NEW, [TI_SOURCE.osNormal]: 1300000 });
    expect(ruleOf(plain, TTI.cess).isEditable(elem(TTI.cess))).toBe(false);
  });

  it('warns to submit Form 10E when the relief under section 89 is above 2i', () => {
    const e = wholeTax({ ...NEW, [TI_SOURCE.osNormal]: 1300000 });
    const rule = ruleOf(e, TTI.relief89);
    expect(text(rule.changeValidation(elem(TTI.relief89, 78001)), 1)).toBe(T.form10E);
    expect(rule.changeValidation(elem(TTI.relief89, 78000))).toEqual(['', '', {}]);
  });
});

describe('Part B-TTI bank accounts and assets abroad', () => {
  const LOOKUPS = LookupTables.fromData({ pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: { SBIN: 'STATE BANK OF INDIA' } });

  it("answers a resident's bank question and closes it; a non-resident answers it", () => {
    const e = wholeTax({ ...NEW });
    expect(e.record.getJsonDataByKey(TTI.bankFlag)).toBe('Y');
    expect(ruleOf(e, TTI.bankFlag).isEditable(elem(TTI.bankFlag))).toBe(false);
    const nri = wholeTax({ ...NEW, [`${FS}ResidentialStatus`]: 'NRI', [TTI.bankFlag]: 'N' });
    expect(nri.record.getJsonDataByKey(TTI.bankFlag)).toBe('N');
    expect(ruleOf(nri, TTI.bankFlag).isEditable(elem(TTI.bankFlag))).toBe(true);
    expect(ruleOf(nri, TTI.foreignBanks).isAvailable(elem(TTI.foreignBanks))).toBe(true);
    expect(text(ruleOf(nri, TTI.bankFlag).changeValidation(elem(TTI.bankFlag, 'N')), 1)).toBe(T.refundAbroad);
  });

  it('refuses an "OTH" account for the refund and asks for one account chosen', () => {
    const e = wholeTax({ ...NEW, [IN]: [{ IFSCCode: 'SBIN0001234', BankAccountNo: '12345', AccountType: 'OTH', UseForRefund: 'false' }] }, undefined);
    const refund = `${IN}.0.UseForRefund`;
    expect(text(ruleOf(e, refund).changeValidation(elem(refund, 'true')))).toBe(T.othersNoRefund);
    expect(messageText(ruleOf(e, IN).saveValidation(elem(IN)))).toBe(T.nominate);
    const none = wholeTax({ ...NEW });
    expect(messageText(ruleOf(none, IN).saveValidation(elem(IN)))).toBe(T.addAccount);
    void LOOKUPS;
  });

  it('sets question 14 to "NO" for a taxpayer who is not resident, and reminds of Schedule FA on "YES"', () => {
    const nor = wholeTax({ ...NEW, [`${FS}ResidentialStatus`]: 'NOR', [TTI.assetsAbroad]: 'YES' });
    expect(nor.record.getJsonDataByKey(TTI.assetsAbroad)).toBe('NO');
    expect(ruleOf(nor, TTI.assetsAbroad).isEditable(elem(TTI.assetsAbroad))).toBe(false);
    const res = wholeTax({ ...NEW, [TTI.assetsAbroad]: 'YES' });
    expect(res.record.getJsonDataByKey(TTI.assetsAbroad)).toBe('YES');
    expect(text(ruleOf(res, TTI.assetsAbroad).changeValidation(elem(TTI.assetsAbroad, 'YES')), 1)).toBe(T.faReminder);
  });
});
