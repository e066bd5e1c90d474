import { TestBed } from '@angular/core/testing';
import { App } from './app';

describe('App', () => {
  afterEach(() => delete (window as any).orvane);

  it('shows the assessment year the host answers', async () => {
    (window as any).orvane = { App: { GetAssessmentYear: () => Promise.resolve('2026') } };
    await TestBed.configureTestingModule({ declarations: [App] }).compileComponents();
    const fixture = TestBed.createComponent(App);
    fixture.detectChanges();
    await fixture.whenStable();
    fixture.detectChanges();
    expect(fixture.nativeElement.querySelector('#assessment-year')?.textContent).toContain('2026-27');
  });

  it('says so when it runs outside the desktop window', async () => {
    await TestBed.configureTestingModule({ declarations: [App] }).compileComponents();
    const fixture = TestBed.createComponent(App);
    fixture.detectChanges();
    expect(fixture.nativeElement.textContent).toContain('Orvane window');
  });
});
