import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';
import { PreviewScreenBase } from './preview-screen-base';
import { screensEngine, TABLE } from '../screens-fixture';
import { RADIO_ON } from '../preview-fill';

const eng = screensEngine();

// A read-only part of the fixture form as a form would lay it out.
@Component({
  selector: 'lib-fixture-preview',
  standalone: false,
  template: `
    <form id="Pg" name="Pg">
      <output name="Pg.Amount"></output>
      <output name="Pg.Note"></output>
      <output name="Pg.Pan"></output>
      @if (isElementAvailable('Pg.Total')) {
        <output name="Pg.Total"></output>
      }
      <span class="sl">{{ getModifiedSlNo(2, 'roman-small') }}</span>
      <input type="radio" name="${TABLE}.0.Kind" value="A" /><input type="radio" name="${TABLE}.0.Kind" value="B" />
    </form>`,
})
class FixturePreviewComponent extends PreviewScreenBase {
  readonly partKey = 'Pg';
  protected override engine = eng;
}

describe('preview screen on a fixture form', () => {
  it('fills its part from the record and leaves the edit pages\' not-available set alone', () => {
    eng.newReturn();
    eng.record.setJsonDataByKey('Pg.Pan', 'ABCDE1234F');
    eng.record.setJsonDataByKey('Pg.Total', 250000);
    eng.record.setJsonDataByKey(`${TABLE}.0.Kind`, 'A');
    eng.NAEList.clear();
    TestBed.configureTestingModule({
      declarations: [FixturePreviewComponent],
      providers: [{ provide: TranslateService, useValue: { instant: (k: string) => k } }],
    });
    const fixture = TestBed.createComponent(FixturePreviewComponent);
    fixture.detectChanges();
    const el = fixture.nativeElement as HTMLElement;
    const out = (n: string) => el.querySelector(`output[name="${n}"]`)!.textContent;
    expect(fixture.componentInstance.rootId).toBe('Pg');
    expect(out('Pg.Amount')).toBe('₹ 0');
    expect(out('Pg.Note')).toBe('');
    expect(out('Pg.Pan')).toBe('ABCDE1234F');
    expect(out('Pg.Total')).toBe('₹ 2,50,000');
    expect(el.querySelector('.sl')!.textContent).toBe('ii');
    expect(el.querySelector('img.radio-on')!.getAttribute('src')).toBe(RADIO_ON);
    expect(el.querySelectorAll('img.radio-off').length).toBe(1);
    expect(eng.NAEList.size).toBe(0);
  });
});
