import { TestBed } from '@angular/core/testing';
import { RootService } from './root.service';
import { OrvaneSharedService } from './orvane-shared.service';
import { newSessionVars } from './session-vars';
import { OrvaneUtilService } from './util.service';

const tile = (id: string) => ({
  scheduleId: id, title: id, desc: '', symbolText: id, isSelected: true, isMandatory: false, RoutePath: id,
  isConfirmed: true, SeqId: 1,
});

describe('RootService hand-over', () => {
  beforeEach(() => {
    RootService.rootServiceInitialisers = undefined;
    RootService.initialiseService = false;
  });

  it('copies the record at creation and sets the filing mode', () => {
    const vars = { ...newSessionVars(), assessmentYear: '2026', routingAy: '26', selectedITR: 'ITR1', panInput: 'ABCDE1234F' };
    RootService.rootServiceInitialisers = vars;
    RootService.initialiseService = true;
    const root = TestBed.inject(RootService);
    expect(root.assessmentYear).toBe('2026');
    expect(root.panInput).toBe('ABCDE1234F');
    expect(root.filingMode).toBe('OF');
    expect(RootService.initialiseService).toBe(true);
  });

  it('copies only the selected form\'s catalogue, by reference', () => {
    const root = TestBed.inject(RootService);
    const mine = [{ CategoryName: 'General', selectAllFlag: false, TotalSelected: 0, child: [tile('PartA_GEN1')] }];
    const before1 = root.selectedSchedulesDataITR1;
    root.initiatedMaps = true;
    root.initialiseSharedService({ ...newSessionVars(), selectedITR: 'ITR2', selectedSchedulesDataITR2: mine });
    expect(root.selectedSchedulesDataITR2).toBe(mine);
    expect(root.selectedSchedulesDataITR1).toBe(before1);
    expect(root.initiatedMaps).toBe(false);
  });

  it('lets the first of two consumers copy and clears the flag', () => {
    const root = TestBed.inject(RootService);
    RootService.rootServiceInitialisers = { ...newSessionVars(), ackNum: '123' };
    RootService.initialiseService = true;
    expect(root.takeHandOver()).toBe(true);
    RootService.rootServiceInitialisers = { ...newSessionVars(), ackNum: '456' };
    expect(root.takeHandOver()).toBe(false);
    expect(root.ackNum).toBe('123');
  });

  it('moves the crumbs into the statics', () => {
    const root = TestBed.inject(RootService);
    const crumbs = [{ label: 'x', url: '/y' }];
    root.initialiseSharedService({ ...newSessionVars(), breadCrumbs: crumbs, updatedBreadCrumbs: true });
    expect(RootService.breadCrumbs).toBe(crumbs);
    expect(RootService.updatedBreadCrumbs).toBe(true);
  });

  it('clears isConfirmed on every catalogue', () => {
    const root = TestBed.inject(RootService);
    root.selectedSchedulesDataITR1 = [{ CategoryName: 'A', selectAllFlag: false, TotalSelected: 1, child: [tile('a')] }];
    root.selectedSchedulesDataITR4 = [{ CategoryName: 'B', selectAllFlag: false, TotalSelected: 1, child: [tile('b')] }];
    root.removeConfirmed();
    expect(root.selectedSchedulesDataITR1[0].child[0].isConfirmed).toBe(false);
    expect(root.selectedSchedulesDataITR4[0].child[0].isConfirmed).toBe(false);
  });
});

describe('OrvaneSharedService.getLangbyItr', () => {
  afterEach(() => (OrvaneUtilService.translationLang = 'en'));

  it.each([
    ['hi', 'ITR1', 'hi'], ['hi', 'ITR4', 'hi'], ['hi', 'ITR2', 'en'], ['hi', 'ITR3', 'en'], ['hi', 'ITR9', 'en'],
    ['fr', 'ITR1', 'en'], ['en', 'ITR4', 'en'],
  ])('language %s, form %s gives %s', (lang, itr, expected) => {
    OrvaneUtilService.translationLang = lang;
    expect(TestBed.inject(OrvaneSharedService).getLangbyItr(itr)).toBe(expected);
  });
});
