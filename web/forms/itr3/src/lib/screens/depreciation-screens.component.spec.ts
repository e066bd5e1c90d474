// The depreciation and business pages on the tree screen: DPM-DOA, ESR and UD
// filled through their screens, the section 50 figure written into the page,
// the DEP and DCG summaries shown, and the return exported with them; Schedule
// BP's section A, head total and set-off table over them.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountITR3 } from './itr3-screen-testing';

const P15 = 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail';
const P30 = 'ScheduleDPM.PlantMachinery.Rate30.DepreciationDetail';
const ESR = 'ScheduleESR.DeductionUs35';
const UD = 'ITR3ScheduleUD.ScheduleUD';
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', IncFrmBusOrProf: 'Y', Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' },
      },
    },
  },
};

// Typing redraws the page, as a user's next look at it would.
function mountApp() {
  const app = mountITR3(RETURN);
  const open = (fieldId: string, id: string | null = null) => {
    const page = app.open(fieldId, id);
    const type = (name: string, v: string) => {
      expect(page.field(name), name).not.toBeNull();
      page.type(name, v);
      page.fixture.detectChanges();
    };
    return { ...page, type };
  };
  return { open };
}

const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

const cellsOf = (tr: Element) => [...tr.children].map((c) => (c.textContent ?? '').replace(/\s+/g, ' ').trim());

describe('ITR-3 depreciation and business screens', () => {
  it("draws DPM and DOA as the form's tables: a row per serial number, a column per block under its asset class and rate", () => {
    const app = mountITR3(RETURN, { texts: true });
    const page = app.open('ScheduleDPMDOA');
    const dpm = page.el.querySelector('[data-figures="ScheduleDPM"] table') as HTMLTableElement;
    const [blocks, rates] = [...dpm.querySelectorAll('thead tr')];
    expect(cellsOf(blocks)).toEqual(['1. Block of assets', 'Plant and machinery']);
    expect(blocks.children[1].getAttribute('colspan')).toBe('4');
    expect(cellsOf(rates)).toEqual(['2. Rate (%)', '(i) 15', '(ii) 30', '(iii) 40', '(iv) 45']);
    const rows = [...dpm.querySelectorAll('tbody tr')];
    expect(rows.map((r) => cellsOf(r)[0].split('.')[0])).toEqual(
      ['3a', '3b', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '13', '14', '15', '16', '17', '18', '19', '20', '21'],
    );
    // Row 4 (additions): typed in each block but the 45 per cent one, which has none; row 6 is computed.
    const additions = rows[3];
    expect([...additions.querySelectorAll('input')].map((i) => i.name)).toEqual([15, 30, 40].map((r) => `ScheduleDPM.PlantMachinery.Rate${r}.DepreciationDetail.AdditionsGrThan180Days`));
    expect(additions.children[4].innerHTML).not.toMatch(/input|output/);
    expect(rows[5].querySelectorAll('input')).toHaveLength(0);
    expect(rows[5].querySelectorAll('output')).toHaveLength(4);
    // Each field stands once on the page: in its cell, not again as a line below the table.
    expect(page.el.querySelectorAll(`[name="${P15}.WDVFirstDay"]`)).toHaveLength(1);

    const doa = page.el.querySelector('[data-figures="ScheduleDOA"] table') as HTMLTableElement;
    const [classes, doaRates] = [...doa.querySelectorAll('thead tr')];
    expect(cellsOf(classes)).toEqual(['Block of assets', 'Land', 'Building (not including land)', 'Furniture and Fittings', 'Intangible assets', 'Ships']);
    expect(classes.children[2].getAttribute('colspan')).toBe('3');
    expect(cellsOf(doaRates).slice(1)).toEqual(['Rate nil (i)', 'Rate5% (ii)', 'Rate10% (iii)', 'Rate40% (iv)', 'Rate10% (v)', 'Rate25% (vi)', 'Rate20% (vii)']);
    const doaRows = [...doa.querySelectorAll('tbody tr')];
    expect(doaRows.map((r) => cellsOf(r)[0].split('.')[0])).toEqual(['3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '13', '14', '15', '16', '17', '18']);
    // Land has rows 3 and 18 only.
    expect(doaRows.map((r) => !!r.children[1].querySelector('input, output'))).toEqual([true, ...Array(14).fill(false), true]);
    // The two schedules open and close.
    expect([...page.el.querySelectorAll('[data-panel]')].map((b) => b.getAttribute('data-panel'))).toEqual(['ScheduleDPM', 'ScheduleDOA']);
  });

  it('shows the depreciation summary as rupees, grouped', () => {
    const app = mountITR3(RETURN, { texts: true });
    const blocks = app.open('ScheduleDPMDOA');
    blocks.type(`${P15}.WDVFirstDay`, '400000');
    blocks.confirm();
    const dep = app.open('ScheduleDEP');
    const block = dep.field('ScheduleDEP.SummaryFromDeprSch.PlantMachinerySummary.DeprBlockTot15Percent');
    expect(block.getAttribute('data-value')).toBe('60000');
    expect(block.textContent?.trim()).toMatch(/^(₹ )?60,000$/);
  });

  it('fills DPM-DOA, ESR and UD through their pages; DEP, DCG and UD show the totals and the return carries them', async () => {
    const { open } = mountApp();
    const blocks = open('ScheduleDPMDOA');
    for (const [row, v] of [['WDVFirstDay', '100000'], ['AdditionsGrThan180Days', '20000'], ['RealizationTotalPeriod', '5000'], ['AdditionsLessThan180Days', '10000']]) {
      blocks.type(`${P15}.${row}`, v);
    }
    expect(blocks.value(`${P15}.TotalDepreciation`)).toBe(18000);
    expect(blocks.value(`${P15}.WDVLastDay`)).toBe(107000);
    // A section 50 entry below the block's own figure: the page now holds the figure.
    blocks.type(`${P30}.WDVFirstDay`, '100000');
    blocks.type(`${P30}.RealizationTotalPeriod`, '150000');
    // The other rows of a block in use are asked for.
    for (const row of ['RealizationPeriodLessThan180days', 'DepDisAllowUs38_2', 'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset', 'CapGainUs50']) blocks.type(`${P15}.${row}`, '0');
    for (const row of ['AdditionsGrThan180Days', 'AdditionsLessThan180Days', 'RealizationPeriodLessThan180days', 'DepDisAllowUs38_2', 'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset']) {
      blocks.type(`${P30}.${row}`, '0');
    }
    blocks.type(`${P30}.CapGainUs50`, '0');
    expect(blocks.field(`${P30}.CapGainUs50`).value).toBe('50,000');
    blocks.confirm();
    expect(stored(`${P30}.CapGainUs50`)).toBe(50000);
    expect(stored(`${P30}.DepreciationAtFullRate`)).toBe(0);

    const esr = open('ScheduleESR');
    esr.type(`${ESR}.Section35_1_i.DeductUs35.AmtDebPL`, '100000');
    esr.type(`${ESR}.Section35_1_i.DeductUs35.AmtUs35Allowable`, '60000');
    esr.type(`${ESR}.Section35_1_ii.DeductUs35.AmtDebPL`, '0');
    esr.type(`${ESR}.Section35_1_ii.DeductUs35.AmtUs35Allowable`, '50000');
    expect(esr.value(`${ESR}.TotUs35.DeductUs35.ExcessAmtOverDebPL`)).toBe(50000);
    esr.confirm();

    const year = open(UD, `${UD}.0`);
    for (const [c, v] of [['AssYr', '2019-20'], ['AmtBFUD', '90000'], ['AmtDeprSOCY', '30000'], ['AmtBFUAllow', '0'], ['AmtAllowSOCY', '0']]) year.type(`${UD}.0.${c}`, v);
    year.confirm();
    expect(stored(`${UD}.0.BalCFNY`)).toBe(60000);

    const ud = open('ITR3ScheduleUD');
    ud.type('ITR3ScheduleUD.CurBalCFNY', '1000');
    ud.type('ITR3ScheduleUD.CurAllowBalCFNY', '0');
    ud.confirm();
    expect(stored('ITR3ScheduleUD.TotDepritBalCFNY')).toBe(61000);

    expect(open('ScheduleDEP').value('ScheduleDEP.SummaryFromDeprSch.TotalDepreciation')).toBe(18000);
    expect(open('ScheduleDCG').value('ScheduleDCG.SummaryFromDeprSchCG.TotalDepreciation')).toBe(50000);

    const out = JSON.parse(JSONService.engine.exportReturn()).ITR.ITR3;
    expect(out.ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail.WDVLastDay).toBe(107000);
    expect(out.ScheduleDEP.SummaryFromDeprSch.TotalDepreciation).toBe(18000);
    expect(out.ScheduleESR.DeductionUs35.TotUs35.DeductUs35.ExcessAmtOverDebPL).toBe(50000);
    expect(out.ITR3ScheduleUD.ScheduleUD[0].BalCFNY).toBe(60000);
    expect(out.ITR3ScheduleUD.CurrAssYr).toBe('2026-27');
  });

  it('Schedule BP shows depreciation and ESR in section A, the head total and the set-off table, and exports them', async () => {
    const { open } = mountApp();
    const A = 'ITR3ScheduleBP.BusinessIncOthThanSpec';
    const E = 'ITR3ScheduleBP.BusSetoffCurrYr';
    // The schedules summary recomputes the return on the way to its pages.
    JSONService.engine.triggerAllFormulae();
    const blocks = open('ScheduleDPMDOA');
    blocks.type(`${P15}.WDVFirstDay`, '100000');
    for (const row of ['AdditionsGrThan180Days', 'AdditionsLessThan180Days', 'RealizationTotalPeriod', 'RealizationPeriodLessThan180days', 'DepDisAllowUs38_2',
      'ProportionateAggDepreciation', 'ExpdrOnTrforSaleAsset', 'CapGainUs50']) blocks.type(`${P15}.${row}`, '0');
    blocks.confirm();
    expect(stored('ScheduleDEP.SummaryFromDeprSch.TotalDepreciation')).toBe(15000);

    const esr = open('ScheduleESR');
    esr.type(`${ESR}.Section35_1_i.DeductUs35.AmtDebPL`, '60000');
    esr.type(`${ESR}.Section35_1_i.DeductUs35.AmtUs35Allowable`, '100000');
    esr.confirm();

    const a = open(A);
    expect(a.value(`${A}.DepreciationAllowITAct32.DepreciationAllowUs32_1_ii`)).toBe(15000);
    expect(a.value(`${A}.DebPLUs35ExcessAmt`)).toBe(40000);
    a.type(`${A}.DeemIncUs41`, '5000');
    expect(a.value(`${A}.NetPLBusOthThanSpec7A7B7C`)).toBe(-50000);
    a.confirm();
    expect(stored(`${A}.NetPLBusOthThanSpec7A7B7C`)).toBe(-50000);

    const main = open('ITR3ScheduleBP');
    expect(main.value('ITR3ScheduleBP.IncChrgUnHdProftGain')).toBe(-50000);
    expect(main.value(`${E}.LossSetOffOnBusLoss`)).toBe(50000);
    expect(main.value(`${E}.LossRemainSetOffOnBus`)).toBe(50000);
    main.confirm();

    const out = JSON.parse(JSONService.engine.exportReturn()).ITR.ITR3;
    expect(out.ITR3ScheduleBP.BusinessIncOthThanSpec.DebPLUs35ExcessAmt).toBe(40000);
    expect(out.ITR3ScheduleBP.BusinessIncOthThanSpec.IncRecCredPLOthHeadDtls['115BBH']).toBe(0);
    expect(out.ITR3ScheduleBP.IncChrgUnHdProftGain).toBe(-50000);
    expect(out.ITR3ScheduleBP.BusSetoffCurrYr.LossRemainSetOffOnBus).toBe(50000);
  });
});
