import { Component, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../root/root.service';
import { ScreenDialogsService } from '../screens/ui/screen-dialogs.service';
import { formRoute, sharedRoute } from './flow-nav';

// The hand-over from the schedule selection to the schedule questions.
@Component({
  selector: 'lib-proceed',
  standalone: false,
  template: `
    <section class="flow-page proceed" aria-labelledby="proceed-title">
      <h1 id="proceed-title">{{ 'common.labels.proceed_to_questions' | translate }}</h1>
      <p id="proceed-count">{{ 'common.labels.you_have_selected_schedules' | translate: { scheduleTotal: root.SchedulesSelected } }}</p>
      <p>{{ 'common.labels.proceed_questions_note' | translate }}</p>
      <p>{{ 'common.labels.proceed_click_continue' | translate }}</p>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="proceed-back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-outline-primary" id="proceed-skip" (click)="skip()">{{ 'common.buttons.skip_question' | translate }}</button>
        <button type="button" class="btn btn-primary" id="proceed-continue" (click)="continue()">{{ 'common.buttons.continue' | translate }}</button>
      </div>
    </section>
  `,
})
export class ProceedComponent {
  readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly dialogs = inject(ScreenDialogsService);

  continue(): void {
    this.router.navigateByUrl(sharedRoute(this.root.routingAy, 'fo-master'));
  }

  back(): void {
    this.router.navigateByUrl(formRoute(this.root.routingAy, this.root.selectedITR, 'fo-select-schedules'));
  }

  skip(): void {
    const loader = this.dialogs.loader();
    this.router.navigateByUrl(formRoute(this.root.routingAy, this.root.selectedITR, 'fo-schedules-summary')).finally(() => loader.close());
  }
}
