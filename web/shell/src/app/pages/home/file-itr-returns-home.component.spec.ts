import { TestBed } from '@angular/core/testing';
import { Router } from '@angular/router';
import { MatDialog } from '@angular/material/dialog';
import { of } from 'rxjs';
import { HostBridgeService, RootService, textToBase64 } from 'orvane-shared';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { OrvaneLiveService } from 'orvane-shared/root';
import { FileItrReturnsHomeComponent } from './file-itr-returns-home.component';

const b64 = (v: unknown) => textToBase64(JSON.stringify(v));
const itr = (form: string, pan: string) =>
  form === 'ITR1'
    ? { ITR: { ITR1: { PersonalInfo: { PAN: pan, AssesseeName: { SurNameOrOrgName: 'Rao' } } } } }
    : { ITR: { [form]: { PartA_GEN1: { PersonalInfo: { PAN: pan, AssesseeName: { SurNameOrOrgName: 'Rao' } } } } } };
const selection = [{ CategoryName: 'General', selectAllFlag: false, TotalSelected: 1, child: [] }];

describe('FileItrReturnsHomeComponent', () => {
  let navigate: ReturnType<typeof vi.fn>;
  let common: any;
  let page: FileItrReturnsHomeComponent;
  let answer: boolean | undefined;
  let dialogOpen: ReturnType<typeof vi.fn>;

  beforeEach(() => {
    navigate = vi.fn();
    HostBridgeService.drafts = {
      'ABCDE1234F_FORM_ITR1_26-27': b64(itr('ITR1', 'ABCDE1234F')),
      'ABCDE1234F_FORM_ITR1_26-27_Info': b64({ time: new Date().toDateString(), scheduleSelection: [] }),
      'ABCDE1234F_FORM_ITR2_26-27': b64(itr('ITR2', 'ABCDE1234F')),
      'ABCDE1234F_FORM_ITR2_26-27_Info': b64({ time: new Date().toDateString(), scheduleSelection: selection }),
    };
    common = {
      rootServiceVars: { assessmentYear: '2026', routingAy: '26', panInput: 'OLD' },
      initialise: vi.fn(function (this: any) {
        this.rootServiceVars = { assessmentYear: '2026', routingAy: '26', panInput: '' };
      }),
      cleardraft: vi.fn((key: string) => {
        delete HostBridgeService.drafts[key];
        delete HostBridgeService.drafts[key + '_Info'];
        return Promise.resolve();
      }),
      showToastMsg: vi.fn(),
    };
    TestBed.configureTestingModule({
      providers: [
        { provide: Router, useValue: { navigate } },
        { provide: CommonFunctionService, useValue: common },
        { provide: OrvaneLiveService, useValue: { itrString: '1-4' } },
        { provide: MatDialog, useValue: { open: (dialogOpen = vi.fn(() => ({ afterClosed: () => of(answer) }))) } },
      ],
    });
    page = TestBed.runInInjectionContext(() => new FileItrReturnsHomeComponent());
    page.ngOnInit();
  });

  afterEach(() => localStorage.clear());

  it('starts a fresh session and lists both drafts', () => {
    expect(common.initialise).toHaveBeenCalled();
    expect(page.returnsAll.map((e) => e.itr)).toEqual(['ITR1', 'ITR2']);
    expect(page.forms).toEqual(['Select Form', 'ITR1', 'ITR2', 'ITR3', 'ITR4']);
    expect(page.years).toEqual(['Select Year', '2026-27']);
  });

  it('Edit of an ITR-2 draft hands the record over and opens its schedule choice', () => {
    page.editDraft(page.returnsAll[1]);
    const vars = RootService.rootServiceInitialisers as any;
    expect(RootService.initialiseService).toBe(true);
    expect(vars).toMatchObject({
      selectedITR: 'ITR2', panInput: 'ABCDE1234F', usingSavedDraft: true, selectionResumed: true, modeOfDataImport: 'import_json', filingTypeCd: 'R',
    });
    expect(vars.selectedSchedulesDataITR2).toEqual(selection);
    expect(JSON.parse(vars.importedFormJsonStr)).toEqual(itr('ITR2', 'ABCDE1234F'));
    expect(navigate).toHaveBeenCalledWith(['foreturns-ay26', 'fo-orvane-form2', 'fo-select-schedules']);
  });

  it('Edit of a draft that kept no selection leaves the selection to the record', () => {
    page.editDraft(page.returnsAll[0]);
    expect((RootService.rootServiceInitialisers as any).selectionResumed).toBe(false);
  });

  it('Delete of the ITR-1 draft drops its notes only and rebuilds the lists', async () => {
    localStorage.setItem('ABCDE1234F_ITR1_reasonValue', 'a');
    localStorage.setItem('ABCDE1234F_ITR2_reasonValue', 'b');
    await page.deleteDraft('ABCDE1234F_FORM_ITR1_26-27', true);
    expect(common.showToastMsg).toHaveBeenCalledWith('common.labels.successfully_deleted', 'success');
    expect(page.returnsAll.map((e) => e.itr)).toEqual(['ITR2']);
    expect(localStorage.getItem('ABCDE1234F_ITR1_reasonValue')).toBeNull();
    expect(localStorage.getItem('ABCDE1234F_ITR2_reasonValue')).toBe('b');
  });

  it.each([
    ['No', false, 2],
    ['closing the dialog', undefined, 2],
    ['Yes', true, 1],
  ])('Delete on a card asks first; %s', async (_what, said, left) => {
    answer = said;
    await page.askDelete(page.returnsAll[0], true);
    expect(dialogOpen).toHaveBeenCalledTimes(1);
    expect(dialogOpen.mock.calls[0][1].data).toEqual({ itr: 'ITR1', pan: 'ABCDE1234F', year: '2026-27' });
    expect(page.returnsAll).toHaveLength(left);
    expect(common.cleardraft).toHaveBeenCalledTimes(said ? 1 : 0);
  });

  it('a failed delete keeps lists and notes', async () => {
    common.cleardraft.mockImplementation(() => Promise.reject(new Error('x')));
    localStorage.setItem('ABCDE1234F_ITR1_reasonValue', 'a');
    await page.deleteDraft('ABCDE1234F_FORM_ITR1_26-27', true);
    expect(page.returnsAll).toHaveLength(2);
    expect(localStorage.getItem('ABCDE1234F_ITR1_reasonValue')).toBe('a');
    expect(common.showToastMsg).not.toHaveBeenCalled();
  });

  it('filter needs a form; with year and form it narrows the list; close restores it', () => {
    page.returnFilter.year = '2026-27';
    page.applyFilter(true);
    expect(page.formMissing(page.returnFilter)).toBe(true);
    expect(page.returnsShown).toHaveLength(2);
    page.returnFilter.form = 'ITR2';
    page.applyFilter(true);
    expect(page.returnsShown.map((e) => e.itr)).toEqual(['ITR2']);
    page.closeFilter(true);
    expect(page.returnsShown).toHaveLength(2);
    expect(page.returnFilter).toEqual({ year: 'Select Year', form: 'Select Form', pressed: false, valid: false });
  });
});
