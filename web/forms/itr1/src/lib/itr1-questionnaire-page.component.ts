import { Component, OnInit, inject } from '@angular/core';
import { JSONService, RootService } from 'orvane-shared';
import { jTreeITR1, staticMapITR1, createStaticMap } from './definition/itr1-definition';
import { buildChangeMapITR1, buildSectionRuleMaps } from './rules/change-map-itr1';
import { engineRuleContext } from './rules/engine-context';

// The ITR-1 questionnaire page: registers the form's tables once per session,
// then shows the engine's filing-status questionnaire.
@Component({
  selector: 'lib-itr1-questionnaire-page',
  standalone: false,
  template: `<lib-filing-status-questionnaire></lib-filing-status-questionnaire>`,
})
export class Itr1QuestionnairePageComponent implements OnInit {
  private readonly root = inject(RootService);

  ngOnInit(): void {
    if (this.root.initiatedMaps && JSONService.engine.formId === 'ITR1') return;
    const engine = JSONService.engine;
    if (staticMapITR1.size === 0) createStaticMap();
    const rules = buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(engine)));
    engine.register({ formId: 'ITR1', model: 'section', tree: jTreeITR1, fields: staticMapITR1, rules });
    this.root.initiatedMaps = true;
  }
}
