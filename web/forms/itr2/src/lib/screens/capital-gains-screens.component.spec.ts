// Schedule CG of ITR-2 on its pages: a B1 property's page lists the printed
// schedule's items in its order and words, and no label of the capital-gains
// and set-off pages is only its key split into words.
import { TestBed } from '@angular/core/testing';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { bareSaleOnConfirm } from 'orvane-shared/lib/form-kit/capital-gains/property-mandatory-testing';
import { keyLabelSpecs } from 'orvane-shared/lib/form-kit/capital-gains/key-labels-testing';
import { cflDetailsPageSpecs } from 'orvane-shared/lib/form-kit/set-off/cfl-details-page-testing';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { staticMapITR2 } from '../definition/itr2-definition';
import { formTranslations } from '../definition/translations';
import { Itr2RegistrationService } from '../registration/itr2-registration.service';
import { ITR2_CFL_DETAILS } from '../rules/schedule-losses/ids';
import { Itr2EditScreenComponent } from './itr2-edit-screen.component';
import { ITR2_SCREENS } from './itr2-screens';

const RETURN = {
  ITR: {
    ITR2: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', BenefitUs115HFlg: 'N' },
      },
    },
  },
};

const ITR2 = {
  formId: 'ITR2', component: Itr2EditScreenComponent, screens: ITR2_SCREENS, texts: formTranslations,
  enter: () => TestBed.inject(Itr2RegistrationService).enter('select'),
};

const B1 = 'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls';
const A1 = 'ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls';

/** The printed B1 items a property's page must show, in this order, with their words. */
const B1_ITEMS: [string, string][] = [
  ['ai', 'Full value of consideration received/receivable'],
  ['aii', 'Value of property as per stamp valuation authority'],
  ['aiii', 'Full value of consideration adopted as per section 50C for the purpose of Capital Gains'],
  ['bi', 'Cost of acquisition without indexation'],
  ['bii', 'Cost of Improvement without indexation'],
  ['biii', 'Expenditure wholly and exclusively in connection with transfer'],
  ['biv', 'Total (bi + bii + biii)'],
  ['c', 'Balance (aiii - biv)'],
  ['d', 'Deduction under section 54/54B/54EC/54F (Specify details in item D below)'],
  ['e', 'Long-term Capital Gains on Immovable property (1c - 1d)'],
];

describe('ITR-2 capital-gains screens', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it("a B1 property's page lists ai, aii, aiii, bi, bii, biii, biv, c, d and e in order with the printed words", () => {
    const app = mountTreeScreen(ITR2, RETURN);
    const page = app.open(B1, `${B1}.0`);
    const labels = [...page.el.querySelectorAll('label.form-label, h4.group-heading')].map((l) => l.textContent!.replace(/\s+/g, ' ').trim());
    const items = labels.map((l) => /^([a-z]+)\. (.*)$/.exec(l)).filter((m): m is RegExpExecArray => !!m && B1_ITEMS.some(([n]) => n === m[1]));
    expect(items.map((m) => m[1])).toEqual(B1_ITEMS.map(([n]) => n));
    for (const [[, want], m] of B1_ITEMS.map((x, i) => [x, items[i]] as const)) expect(m[2].startsWith(want)).toBe(true);
    // The date fields come first, the buyers' table last, as on the printed schedule.
    expect(labels.indexOf('Date of purchase/acquisition')).toBeLessThan(labels.findIndex((l) => l.startsWith('ai. ')));
  });

  it.each([['A1', A1], ['B1', B1]])("a %s land sale with only its price and a buyer's name is refused on Confirm, each missing member named", (_, item) => {
    const app = mountTreeScreen(ITR2, RETURN);
    bareSaleOnConfirm(app.open(item, `${item}.0`), item, (id) => JSONService.engine.record.getRawDataByKey(id));
  });
});

keyLabelSpecs('ITR-2', () => staticMapITR2);

cflDetailsPageSpecs({
  name: 'ITR-2',
  mount: ITR2,
  details: ITR2_CFL_DETAILS,
  returnWithLoss: {
    ITR: { ITR2: { ...RETURN.ITR.ITR2, ScheduleCFL: { LossCFFromPrev2ndYearFromAY: { CarryFwdLossDetail: { DateOfFiling: '2024-07-31', TotalHPPTILossCF: 40000 } } } } },
  },
  headings: ['Assessment Year', 'House property loss (3)', 'Short-term capital loss (4)', 'Long-term capital loss (5)', 'Loss from owning and maintaining race horses (6)'],
});
