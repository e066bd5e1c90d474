import { TestBed } from '@angular/core/testing';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { PreviewSubmitFormComponent } from 'orvane-shared/lib/flow/pages/preview-submit-form.component';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';
import { formTranslations } from '../definition/translations';

const NAME = 'Verification.Declaration.AssesseeVerName';
const FATHER = 'Verification.Declaration.FatherName';
const MISSING = 'Please enter the name in verification';

function mountVerification() {
  (globalThis as any).orvane = { App: { SaveDraft: vi.fn(async () => undefined) } };
  mountTreeScreen({ ...ITR3_MOUNT, component: PreviewSubmitFormComponent as never, declarations: [], texts: formTranslations }, { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A } } });
  const f = TestBed.createComponent(PreviewSubmitFormComponent);
  f.detectChanges();
  const el = f.nativeElement as HTMLElement;
  const field = (id: string) => el.querySelector(`[id="${id}"]`) as HTMLInputElement;
  const message = (id: string) => field(`${id}_err`).textContent!.trim();
  const set = (id: string, v: string) => {
    field(id).value = v;
    field(id).dispatchEvent(new Event('change'));
    f.detectChanges();
  };
  const proceed = () => {
    const tick = field('declaration_tick');
    if (!tick.checked) tick.click();
    f.detectChanges();
    (el.querySelector('#proceed_to_validation') as HTMLButtonElement).click();
    f.detectChanges();
  };
  const shownAnywhere = (text: string) => [...el.querySelectorAll('[id$="_err"]')].filter((e) => e.textContent!.trim() === text).map((e) => e.id);
  return { field, message, set, proceed, shownAnywhere };
}

describe('ITR-3 verification page: the names\' messages', () => {
  afterEach(() => delete (globalThis as any).orvane);

  it('a missing name is told as an error right after its own field', () => {
    const p = mountVerification();
    p.proceed();
    for (const id of [NAME, FATHER]) {
      expect(p.message(id)).toBe(MISSING);
      const holder = p.field(`${id}_err`);
      expect(holder.previousElementSibling).toBe(p.field(id));
      expect(holder.classList).toContain('text-danger');
      expect(holder.getAttribute('data-type')).toBe('error');
    }
  });

  it.each([
    ['the name written by "Self" and the father\'s name typed', (p: ReturnType<typeof mountVerification>) => { p.set('Verification.Capacity', 'S'); p.set(FATHER, 'RAVI RAO'); }],
    ['both names typed under "Representative"', (p: ReturnType<typeof mountVerification>) => { p.set('Verification.Capacity', 'R'); p.set(NAME, 'ASHA RAO'); p.set(FATHER, 'RAVI RAO'); }],
  ])('once %s, no name message is left on the page', (_, fill) => {
    const p = mountVerification();
    p.proceed();
    fill(p);
    expect(p.shownAnywhere(MISSING)).toEqual([]);
    p.proceed();
    expect(p.shownAnywhere(MISSING)).toEqual([]);
  });
});
