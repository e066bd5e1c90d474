import { Component, Injectable } from '@angular/core';

// Parent of every ITR-1 route.
@Component({ selector: 'lib-orvane-form1', standalone: false, template: '<router-outlet />' })
export class OrvaneForm1Component {}

@Injectable({ providedIn: 'root' })
export class OrvaneForm1Service {}
