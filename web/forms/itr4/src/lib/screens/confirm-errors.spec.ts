// Confirm judges the whole business page, its closed blocks too: a block
// holding an error opens, the others close, and the error is named and focused.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountItr4Screen } from './itr4-screen-testing';

const BP = 'Gross_Total_Income.Income_From_BP';
const ADA = `${BP}.P44ADAObject`;
const NAME = `${ADA}.NatOfBus44ADA.0.NameOfBusiness`;
const CASH = `${ADA}.PersumptiveInc44ADA.GrsTotalTrnOverInCash44ADA`;
const DOC = {
  ITR: {
    ITR4: {
      PersonalInfo: { PAN: 'ABCPK1234F', Status: 'I' },
      // A profession whose name was never given.
      ScheduleBP: { NatOfBus44ADA: [{ CodeADA: '16001' }], PersumptiveInc44ADA: { GrsReceipt: 1200000, GrsTrnOverBank44ADA: 1200000 } },
    },
  },
};

describe('ITR-4: Confirm with an error in a closed block', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it.each([
    ['the block closed since the page opened', false],
    ['the block opened, typed into and closed again', true],
  ])('%s: the block opens, the others stay closed, the error is listed and focused', (_name, typed) => {
    const fixture = mountItr4Screen(DOC, BP, null);
    const el = fixture.nativeElement as HTMLElement;
    const header = (block: string) => el.querySelector<HTMLButtonElement>(`[data-panel="${BP}.${block}"]`)!;
    if (typed) {
      header('P44ADAObject').click();
      fixture.detectChanges();
      const cash = el.querySelector(`[name="${CASH}"]`) as HTMLInputElement;
      cash.value = '20000';
      cash.dispatchEvent(new Event('change'));
      header('P44ADAObject').click();
      fixture.detectChanges();
    }
    expect(el.querySelector(`[name="${NAME}"]`)).toBeNull();
    (el.querySelector('#screen-confirm') as HTMLButtonElement).click();
    fixture.detectChanges();
    expect(JSONService.engine.record.getJsonDataByKey(`${ADA}.NatOfBus44ADA.0.NameOfBusiness`) ?? '').toBe('');
    expect(header('P44ADAObject').getAttribute('aria-expanded')).toBe('true');
    expect(header('P44ADObject').getAttribute('aria-expanded')).toBe('false');
    expect(header('P44AEObject').getAttribute('aria-expanded')).toBe('false');
    const listed = [...el.querySelectorAll('#page-errors .page-error')].map((li) => li.getAttribute('data-error'));
    expect(listed).toContain(NAME);
    expect(el.querySelector(`[id="${NAME}_err"]`)!.textContent!.trim()).not.toBe('');
    expect(document.activeElement).toBe(el.querySelector(`[name="${listed[0]}"]`) ?? el.querySelector(`[id="${listed[0]}_input"]`));
    // What was typed in the block before it closed is still there.
    if (typed) expect((el.querySelector(`[name="${CASH}"]`) as HTMLInputElement).value.replace(/,/g, '')).toBe('20000');
  });
});
